/*
 * Pins planetValue to known scores, largely on the default ranges with one dimension changed, and
 * checks rootOfMeanSquare against a floating-point formula. Each table of cases goes to
 * expectValues, which scores the rows one by one and compares them with the expected numbers. The
 * tables move from plain scoring to dimension order, half-widths, terraforming and ranges without
 * room, so a failing group points at the rule that changed.
 */
#include "model/planet_value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace habcalc {
namespace {

constexpr ProfileRanges kDefaults = kDefaultProfile.ranges;
constexpr ProfileRanges kAllImmune{kImmuneRange, kImmuneRange, kImmuneRange};
constexpr TerraformAmounts kNoAmounts{0, 0, 0};

// The default ranges with one dimension's range replaced.
constexpr ProfileRanges with(Dimension dimension, ToleranceRange range) {
    ProfileRanges ranges = kDefaults;
    ranges[dimension] = range;
    return ranges;
}

// An untouched planet, and one whose base differs from where it is.
constexpr PlanetSample at(std::int16_t grav, std::int16_t temp, std::int16_t rad) {
    return untouchedPlanet({grav, temp, rad});
}
// Temp and Rad stay at 50, the centre of the default ranges, so only Grav can change the score.
constexpr PlanetSample gravMoved(std::int16_t current, std::int16_t base) {
    return {{current, 50, 50}, {base, 50, 50}};
}

struct ValueCase {
    const char* name;
    ProfileRanges ranges;
    TerraformAmounts amounts;
    PlanetSample sample;
    std::int16_t expected;
};

void expectValues(const std::vector<ValueCase>& cases) {
    for (const ValueCase& c : cases) {
        // Mismatches in every table are reported at this line, so the row's name is what tells
        // them apart; EXPECT lets the remaining rows run.
        EXPECT_EQ(planetValue(c.ranges, c.sample, c.amounts), c.expected) << c.name;
    }
}

TEST(PlanetValue, ScoresInsideOutsideAndOnTheBound) {
    expectValues({
        {"centre of the defaults", kDefaults, kNoAmounts, at(50, 50, 50), 100},
        {"Grav on the lower bound", kDefaults, kNoAmounts, at(30, 50, 50), 41},
        {"Grav one outside", kDefaults, kNoAmounts, at(29, 50, 50), -15},
        {"all 29 outside", kDefaults, kNoAmounts, at(1, 1, 1), -87},
        {"all immune", kAllImmune, kNoAmounts, at(1, 99, 7), 100},
        {"S divided as a real number", kDefaults, kNoAmounts, at(45, 46, 47), 81},
        {"inside with value 0", kDefaults, kNoAmounts, at(30, 30, 30), 0},
        {"Grav 25..75 one low score", with(kGrav, {25, 75}), kNoAmounts, at(32, 50, 50), 65},
        {"extended precision factor 7799", with(kGrav, {25, 75}), kNoAmounts, at(32, 41, 42), 38},
    });
}

TEST(PlanetValue, ReducesTheFactorInDimensionOrder) {
    // Both rows hold the same offsets, 48 in 47..53 and 32 in 30..70, with the dimensions swapped;
    // the one-point gap between 30 and 31 comes from the order alone.
    expectValues({
        {"Grav narrow first", with(kGrav, {47, 53}), kNoAmounts, at(48, 32, 50), 30},
        {"Temp narrow second", with(kTemp, {47, 53}), kNoAmounts, at(32, 48, 50), 31},
    });
}

TEST(PlanetValue, UsesTheHalfWidthOfItsTerraformingRule) {
    // 30..71 is 41 wide around 50: a half-width cut to 20 leaves 71 outside, one of 21 puts it on
    // the bound. Amount -1 picks the wider rule, while 0 still counts as terraforming.
    expectValues({
        {"odd range, terraforming", with(kGrav, {30, 71}), kNoAmounts, at(71, 50, 50), -15},
        {"odd range, no terraforming", with(kGrav, {30, 71}), {-1, 0, 0}, at(71, 50, 50), 41},
        {"width 1, no terraforming", with(kGrav, {50, 51}), {-1, 0, 0}, at(51, 50, 50), 41},
        {"width 1, terraforming", with(kGrav, {50, 51}), kNoAmounts, at(51, 50, 50), -15},
    });
}

TEST(PlanetValue, MovesTheBaseValueTowardTheCentre) {
    // From 20 an amount of 10 reaches the bound 30 and scores 41, as a planet at 30 does; from 19
    // it reaches only 29 and stays at -15.
    expectValues({
        {"reach meets the bound", kDefaults, {10, 0, 0}, at(20, 50, 50), 41},
        {"reach one short", kDefaults, {10, 0, 0}, at(19, 50, 50), -15},
        {"base on centre, amount 0", kDefaults, kNoAmounts, gravMoved(65, 50), 100},
        {"base on centre, amount 10", kDefaults, {10, 0, 0}, gravMoved(65, 50), 87},
        {"base on centre, amount 20", kDefaults, {20, 0, 0}, gravMoved(65, 50), 62},
        {"base and current on opposite sides", kDefaults, kNoAmounts, gravMoved(35, 60), 100},
        // An amount near the 16-bit limit must not wrap around and undo the terraforming.
        {"largest amount from below", kDefaults, {32767, 0, 0}, at(1, 50, 50), 100},
        {"largest amount from above", kDefaults, {32767, 0, 0}, at(99, 50, 50), 100},
    });
}

TEST(PlanetValue, ScoresAValueOnTheCentreOfARangeWithNoRoom) {
    expectValues({
        {"width 0", with(kGrav, {50, 50}), kNoAmounts, at(50, 50, 50), 100},
        {"width 0, no terraforming", with(kGrav, {50, 50}), {-1, 0, 0}, at(50, 50, 50), 100},
        {"width 1, base below and current above", with(kGrav, {50, 51}), kNoAmounts,
         gravMoved(51, 49), 100},
        {"width 0, one off", with(kGrav, {50, 50}), kNoAmounts, at(51, 50, 50), -15},
    });
}

TEST(RootOfMeanSquare, AgreesWithTheDoubleFormulaForEverySum) {
    for (std::int32_t sum = 0; sum <= 30000; ++sum) {
        // Dividing by 3.0 matters: sum 1 gives 0.577 + 0.9, floored to 1, where whole-number
        // division would give 0. The last sum, 30000, is three squares of 100.
        const auto expected = static_cast<std::int32_t>(std::floor(std::sqrt(sum / 3.0) + 0.9));
        ASSERT_EQ(rootOfMeanSquare(sum), expected) << "sum of squares " << sum;
    }
}

}  // namespace
}  // namespace habcalc

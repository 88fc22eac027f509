#include "planet_value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace habcalc {
namespace {

constexpr ToleranceRange kDefaultRange{30, 70};
constexpr ToleranceRange kImmune{-1, -1};

struct ValueCase {
    const char* name;
    ProfileRanges ranges;
    TerraformAmounts amounts;
    PlanetSample sample;  // current Grav, Temp, Rad, then base Grav, Temp, Rad
    std::int16_t expected;
};

constexpr ProfileRanges kDefaults{kDefaultRange, kDefaultRange, kDefaultRange};

void expectValues(const std::vector<ValueCase>& cases) {
    for (const ValueCase& c : cases) {
        EXPECT_EQ(planetValue(c.ranges, c.sample, c.amounts), c.expected) << c.name;
    }
}

TEST(PlanetValue, ScoresInsideOutsideAndOnTheBound) {
    expectValues({
        {"centre of the defaults", kDefaults, {0, 0, 0}, {50, 50, 50, 50, 50, 50}, 100},
        {"Grav on the lower bound", kDefaults, {0, 0, 0}, {30, 50, 50, 30, 50, 50}, 41},
        {"Grav one outside", kDefaults, {0, 0, 0}, {29, 50, 50, 29, 50, 50}, -15},
        {"all 29 outside", kDefaults, {0, 0, 0}, {1, 1, 1, 1, 1, 1}, -87},
        {"all immune", {kImmune, kImmune, kImmune}, {0, 0, 0}, {1, 99, 7, 1, 99, 7}, 100},
        {"S divided as a real number", kDefaults, {0, 0, 0}, {45, 46, 47, 45, 46, 47}, 81},
        {"inside with value 0", kDefaults, {0, 0, 0}, {30, 30, 30, 30, 30, 30}, 0},
        {"Grav 25..75 one low score",
         {{{25, 75}, kDefaultRange, kDefaultRange}},
         {0, 0, 0},
         {32, 50, 50, 32, 50, 50},
         65},
        {"extended precision factor 7799",
         {{{25, 75}, kDefaultRange, kDefaultRange}},
         {0, 0, 0},
         {32, 41, 42, 32, 41, 42},
         38},
    });
}

TEST(PlanetValue, ReducesTheFactorInDimensionOrder) {
    expectValues({
        {"Grav narrow first",
         {{{47, 53}, kDefaultRange, kDefaultRange}},
         {0, 0, 0},
         {48, 32, 50, 48, 32, 50},
         30},
        {"Temp narrow second",
         {{kDefaultRange, {47, 53}, kDefaultRange}},
         {0, 0, 0},
         {32, 48, 50, 32, 48, 50},
         31},
    });
}

TEST(PlanetValue, UsesTheHalfWidthOfItsTerraformingRule) {
    expectValues({
        {"odd range, terraforming",
         {{{30, 71}, kDefaultRange, kDefaultRange}},
         {0, 0, 0},
         {71, 50, 50, 71, 50, 50},
         -15},
        {"odd range, no terraforming",
         {{{30, 71}, kDefaultRange, kDefaultRange}},
         {-1, 0, 0},
         {71, 50, 50, 71, 50, 50},
         41},
        {"width 1, no terraforming",
         {{{50, 51}, kDefaultRange, kDefaultRange}},
         {-1, 0, 0},
         {51, 50, 50, 51, 50, 50},
         41},
        {"width 1, terraforming",
         {{{50, 51}, kDefaultRange, kDefaultRange}},
         {0, 0, 0},
         {51, 50, 50, 51, 50, 50},
         -15},
    });
}

TEST(PlanetValue, MovesTheBaseValueTowardTheCentre) {
    expectValues({
        {"reach meets the bound", kDefaults, {10, 0, 0}, {20, 50, 50, 20, 50, 50}, 41},
        {"reach one short", kDefaults, {10, 0, 0}, {19, 50, 50, 19, 50, 50}, -15},
        {"base on centre, amount 0", kDefaults, {0, 0, 0}, {65, 50, 50, 50, 50, 50}, 100},
        {"base on centre, amount 10", kDefaults, {10, 0, 0}, {65, 50, 50, 50, 50, 50}, 87},
        {"base on centre, amount 20", kDefaults, {20, 0, 0}, {65, 50, 50, 50, 50, 50}, 62},
        {"base and current on opposite sides", kDefaults, {0, 0, 0}, {35, 50, 50, 60, 50, 50}, 100},
        // An amount near the 16-bit limit must not wrap around and undo the terraforming.
        {"largest amount from below", kDefaults, {32767, 0, 0}, {1, 50, 50, 1, 50, 50}, 100},
        {"largest amount from above", kDefaults, {32767, 0, 0}, {99, 50, 50, 99, 50, 50}, 100},
    });
}

TEST(PlanetValue, ScoresAValueOnTheCentreOfARangeWithNoRoom) {
    expectValues({
        {"width 0",
         {{{50, 50}, kDefaultRange, kDefaultRange}},
         {0, 0, 0},
         {50, 50, 50, 50, 50, 50},
         100},
        {"width 0, no terraforming",
         {{{50, 50}, kDefaultRange, kDefaultRange}},
         {-1, 0, 0},
         {50, 50, 50, 50, 50, 50},
         100},
        {"width 1, base below and current above",
         {{{50, 51}, kDefaultRange, kDefaultRange}},
         {0, 0, 0},
         {51, 50, 50, 49, 50, 50},
         100},
        {"width 0, one off",
         {{{50, 50}, kDefaultRange, kDefaultRange}},
         {0, 0, 0},
         {51, 50, 50, 51, 50, 50},
         -15},
    });
}

TEST(RootOfMeanSquare, AgreesWithTheDoubleFormulaForEverySum) {
    for (std::int32_t sum = 0; sum <= 30000; ++sum) {
        const auto expected = static_cast<std::int32_t>(std::floor(std::sqrt(sum / 3.0) + 0.9));
        ASSERT_EQ(rootOfMeanSquare(sum), expected) << "sum of squares " << sum;
    }
}

}  // namespace
}  // namespace habcalc

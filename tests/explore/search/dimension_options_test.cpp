#include "explore/search/dimension_options.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace habcalc {
namespace {

constexpr Cost points(Cost whole) {
    return whole * kHundredthsPerPoint;
}

// From 99 on an amount brings every grid value to the centre of every range, so a search needs
// only the cheapest such amount, however many the costs allow; the count of designs still counts
// every one.
TEST(DimensionOptions, KeepsOnlyTheCheapestAmountThatReachesEveryCentre) {
    for (const ToleranceRange range : {ToleranceRange{0, 0}, {0, 100}, {20, 21}, {49, 51}}) {
        EXPECT_EQ(levelWeights(kGrav, range, 99), levelWeights(kGrav, range, 32767));
    }
    // The farthest grid value from a centre is 99 away: from 0, or from 100.
    EXPECT_NE(levelWeights(kGrav, {0, 0}, 98), levelWeights(kGrav, {0, 0}, 99));
    CostModel model = defaultCostModel();
    // Dearer up to 100, then cheaper again down to its lowest at 5000.
    model.dimensions[kGrav].terraform = {
        {{0, 0}, {100, points(300)}, {5000, points(100)}, {32767, points(400)}}};
    model.limits[kFirstAmount + kGrav] = {0, 32767};
    const std::vector<DimensionOption> options = dimensionOptions(model, kGrav);
    EXPECT_TRUE(std::all_of(options.begin(), options.end(), [](const DimensionOption& option) {
        return option.setting.amount < 99 || option.setting.amount == 5000;
    }));
    EXPECT_TRUE(std::any_of(options.begin(), options.end(), [](const DimensionOption& option) {
        return option.setting.amount == 5000;
    }));
    CostModel fewer = model;
    fewer.limits[kFirstAmount + kGrav] = {0, 0};
    EXPECT_EQ(settingCount(model, kGrav), settingCount(fewer, kGrav) * 32768);
}

}  // namespace
}  // namespace habcalc

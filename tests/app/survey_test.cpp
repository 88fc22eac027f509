/*
 * Checks the weight of a single grid coordinate and the histogram that a survey of the whole grid
 * gives for a profile. The histogram is tested in two ways: by known counters for the default
 * profile, and by its total, which must be the same whatever the profile.
 */
#include "survey.h"

#include <gtest/gtest.h>

#include <numeric>

namespace habcalc {
namespace {

TEST(FrequencyWeight, RisesFromTheEdgesAndAddsUpToNineHundred) {
    const struct {
        std::int32_t x;
        std::int32_t weight;
    } cases[] = {{-5, 0},  {0, 0},  {1, 1},  {9, 9},   {10, 10}, {50, 10},
                 {90, 10}, {91, 9}, {99, 1}, {100, 0}, {1000, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(frequencyWeight(c.x), c.weight) << "x = " << c.x;
    }
    // The slopes 1 to 9 and 91 to 99 add 45 each, and the 81 values from 10 to 90 add 10 each: 45
    // + 810 + 45 = 900.
    std::int32_t total = 0;
    for (std::int32_t x = kGridFirst; x <= kGridLast; ++x) {
        total += frequencyWeight(x);
    }
    EXPECT_EQ(total, 900);
}

TEST(SurveyOneByOne, GivesTheKnownCountersForTheDefaults) {
    const HabHistogram histogram = surveyOneByOne(defaultProfile);
    // Counter 98 is 0 between filled neighbours, so a gap in the histogram is a correct result.
    const struct {
        std::size_t value;
        std::int32_t count;
    } cases[] = {{0, 73306700}, {1, 21600}, {97, 1800}, {98, 0}, {99, 600}, {100, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(histogram[c.value], c.count) << "counter " << c.value;
    }
}

TEST(SurveyOneByOne, CountersAddUpToTheWholeGrid) {
    // The profiles range from the whole scale to a sliver at its edge, with bounds of -1 in every
    // dimension or in one. A planet outside the ranges must still be counted, under some value.
    const HabitatProfile profiles[] = {
        defaultProfile,
        {{{{0, 100}, {0, 100}, {0, 100}}}, {0, 0, 0}},
        {{{{0, 1}, {0, 1}, {0, 1}}}, {0, 0, 0}},
        {{{{-1, -1}, {-1, -1}, {-1, -1}}}, {-1, -1, -1}},
        {{{{15, 85}, {-1, -1}, {10, 90}}}, {5, 0, 0}},
    };
    for (const HabitatProfile& profile : profiles) {
        const HabHistogram histogram = surveyOneByOne(profile);
        EXPECT_EQ(std::accumulate(histogram.begin(), histogram.end(), std::int64_t{0}),
                  kSurveyWeight)
            << "Grav " << profile.ranges[kGrav].low << ".." << profile.ranges[kGrav].high;
    }
}

}  // namespace
}  // namespace habcalc

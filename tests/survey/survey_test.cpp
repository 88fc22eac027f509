/*
 * Pins the weight of a grid line and the survey that scores planets one by one, with the counters
 * written out as numbers so that they do not depend on the fast survey.
 */
#include "survey/survey.h"

#include <gtest/gtest.h>

namespace habcalc {
namespace {

// The weight is x up to 10, then 10, then 100 - x from 90 on, and 0 off the scale.
TEST(FrequencyWeight, RisesFromTheEdgesOfTheScale) {
    const struct {
        std::int32_t x;
        std::int32_t weight;
    } cases[] = {{-5, 0},  {0, 0},  {1, 1},  {9, 9},   {10, 10}, {50, 10},
                 {90, 10}, {91, 9}, {99, 1}, {100, 0}, {1000, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(frequencyWeight(c.x), c.weight) << "x = " << c.x;
    }
}

TEST(SurveyOneByOne, GivesTheKnownCountersForTheDefaults) {
    const HabHistogram histogram = surveyOneByOne(kDefaultProfile);
    const struct {
        std::size_t value;
        std::int32_t count;
    } cases[] = {{0, 73306700}, {1, 21600}, {97, 1800}, {98, 0}, {99, 600}, {100, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(histogram[c.value], c.count) << "counter " << c.value;
    }
}

}  // namespace
}  // namespace habcalc

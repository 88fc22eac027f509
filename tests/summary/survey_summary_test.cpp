/*
 * Checks the figures derived from a histogram of planet weights by value: the sums per tenth of
 * the weight, the share of each value band and the averages. The histograms are built from value
 * and weight pairs that add up to kSurveyWeight, as those of a whole survey do, so the expected
 * numbers can be worked out by hand.
 */
#include "summary/survey_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace habcalc {
namespace {

HabHistogram histogramOf(std::initializer_list<std::pair<std::size_t, std::int32_t>> counters) {
    HabHistogram histogram{};
    for (const auto& [value, count] : counters) {
        // Assigns and does not add, so a value listed twice keeps its last count; unlisted values
        // stay 0.
        histogram[value] = count;
    }
    return histogram;
}

struct DecileCase {
    const char* name;
    HabHistogram histogram;
    std::array<std::int32_t, kDecileCount> expected;
};

constexpr std::int32_t kDecile = kDecileWeight;

// A decile is filled up to kDecile before the next one starts. In the last row the first decile
// takes the 10s and half of the 20s, the second the other half of the 20s and as much of the 30s.
TEST(DecileTable, PoursBucketsLowestValueFirstAcrossDeciles) {
    const DecileCase cases[] = {
        {"all in one bucket spreads over every decile",
         histogramOf({{50, kSurveyWeight}}),
         {50 * kDecile, 50 * kDecile, 50 * kDecile, 50 * kDecile, 50 * kDecile, 50 * kDecile,
          50 * kDecile, 50 * kDecile, 50 * kDecile, 50 * kDecile}},
        {"nothing habitable", histogramOf({{0, kSurveyWeight}}), {}},
        {"more than nine deciles at 0",
         histogramOf({{0, 9 * kDecile + 1}, {100, kDecile - 1}}),
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 100 * (kDecile - 1)}},
        {"a bucket split across a boundary",
         histogramOf({{10, kDecile / 2}, {20, kDecile}, {30, 8 * kDecile + kDecile / 2}}),
         {10 * (kDecile / 2) + 20 * (kDecile / 2), 20 * (kDecile / 2) + 30 * (kDecile / 2),
          30 * kDecile, 30 * kDecile, 30 * kDecile, 30 * kDecile, 30 * kDecile, 30 * kDecile,
          30 * kDecile, 30 * kDecile}},
    };
    for (const DecileCase& c : cases) {
        const DecileTable table = decileTable(c.histogram);
        for (std::size_t k = 0; k < kDecileCount; ++k) {
            EXPECT_EQ(table.sums[k], c.expected[k]) << c.name << ", decile " << k;
        }
        // The start value 0.0 makes the addition run in double: 50 * 80190000 in the first row is
        // more than 32 bits hold.
        EXPECT_EQ(std::accumulate(table.sums.begin(), table.sums.end(), 0.0), valueSum(c.histogram))
            << c.name;
    }
}

// One weight in every value that bounds a band, each a different power of two, so a band whose
// bounds are off by one, or that misses or doubles a value, sums to a different number.
TEST(Summarize, PutsEachValueInItsBand) {
    // Value 0 takes the rest of the weight, so the total stays kSurveyWeight. Marginal is 1 + 512
    // + 2 = 515, from the values 1, 24 and 25.
    const HabHistogram histogram = histogramOf({{0, kSurveyWeight - 1023},
                                                {1, 1},
                                                {25, 2},
                                                {26, 4},
                                                {50, 8},
                                                {51, 16},
                                                {75, 32},
                                                {76, 64},
                                                {99, 128},
                                                {100, 256},
                                                {24, 512}});
    const SurveySummary summary = summarize(histogram);
    const struct {
        const char* band;
        double share;
        std::int32_t weight;
    } cases[] = {
        {"habitable", summary.habitableShare, 1023}, {"marginal", summary.bandShares[0], 515},
        {"useful", summary.bandShares[1], 12},       {"fine", summary.bandShares[2], 48},
        {"good", summary.bandShares[3], 192},        {"purrfect", summary.bandShares[4], 256},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.share, shareInPercent(c.weight)) << c.band;
    }
    EXPECT_EQ(summary.habitableWeight, 1023);
}

// The overall average divides by the whole weight and is 0; the habitable one would have to divide
// by a weight of 0.
TEST(Summarize, GivesNotANumberForTheHabitableAverageWhenNothingIsHabitable) {
    const SurveySummary summary = summarize(histogramOf({{0, kSurveyWeight}}));
    EXPECT_EQ(summary.average, 0.0);
    EXPECT_TRUE(std::isnan(summary.averageHabitable));
    EXPECT_EQ(summary.habitableShare, 0.0);
}

}  // namespace
}  // namespace habcalc

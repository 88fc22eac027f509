/*
 * Checks the figures drawn from a histogram that holds a weight for each habitability value. Small
 * histograms are built by hand and passed to the decile, band and printing functions, whose
 * results are compared with sums worked out from the same counters. In the decile and printing
 * tests the counters add up to kSurveyWeight, as ten tenths of kTenthWeight must be filled.
 */
#include "summary_statistics.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

namespace habcalc {
namespace {

HabHistogram histogramOf(std::initializer_list<std::pair<std::size_t, std::int32_t>> counters) {
    // The braces set every counter to 0, so a test lists just the values it needs; a value listed
    // twice keeps its last count.
    HabHistogram histogram{};
    for (const auto& [value, count] : counters) {
        histogram[value] = count;
    }
    return histogram;
}

struct DecileCase {
    const char* name;
    HabHistogram histogram;
    // Each entry is the sum of value times weight within a tenth, not an average.
    std::array<std::int32_t, 10> expected;
};

constexpr std::int32_t kTenth = kTenthWeight;

TEST(DecileTable, PoursBucketsLowestValueFirstAcrossTenths) {
    // In the split case half a tenth of 10s leaves room for half of the 20s. The other half of the
    // 20s opens the second tenth, half a tenth of 30s fills it, and the remaining eight tenths are
    // all 30.
    const DecileCase cases[] = {
        {"all in one bucket spreads over every tenth",
         histogramOf({{50, kSurveyWeight}}),
         {50 * kTenth, 50 * kTenth, 50 * kTenth, 50 * kTenth, 50 * kTenth, 50 * kTenth, 50 * kTenth,
          50 * kTenth, 50 * kTenth, 50 * kTenth}},
        {"nothing habitable", histogramOf({{0, kSurveyWeight}}), {}},
        {"more than nine tenths at 0",
         histogramOf({{0, 9 * kTenth + 1}, {100, kTenth - 1}}),
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 100 * (kTenth - 1)}},
        {"a bucket split across a boundary",
         histogramOf({{10, kTenth / 2}, {20, kTenth}, {30, 8 * kTenth + kTenth / 2}}),
         {10 * (kTenth / 2) + 20 * (kTenth / 2), 20 * (kTenth / 2) + 30 * (kTenth / 2), 30 * kTenth,
          30 * kTenth, 30 * kTenth, 30 * kTenth, 30 * kTenth, 30 * kTenth, 30 * kTenth,
          30 * kTenth}},
    };
    for (const DecileCase& c : cases) {
        const DecileTable table = decileTable(c.histogram);
        for (std::size_t k = 0; k < 10; ++k) {
            EXPECT_EQ(table.sums[k], c.expected[k]) << c.name << ", tenth " << k;
        }
        // Pouring must neither lose nor double any weight, so the ten sums add up to the
        // histogram's own value sum.
        EXPECT_EQ(std::accumulate(table.sums.begin(), table.sums.end(), 0.0), valueSum(c.histogram))
            << c.name;
    }
}

TEST(BandWeight, CountsValueOneHundredInLivableAndAlone) {
    // From value 1 up the counts are different powers of two, so a total tells which buckets went
    // in: 12 for 26 to 50 is 4 + 8.
    const HabHistogram histogram = histogramOf({{0, 10},
                                                {1, 1},
                                                {25, 2},
                                                {26, 4},
                                                {50, 8},
                                                {51, 16},
                                                {75, 32},
                                                {76, 64},
                                                {99, 128},
                                                {100, 256}});
    // The counters here add up to 521, far from a full survey, so this result shows that the
    // weight at 0 is taken from kSurveyWeight rather than the other counters being added.
    EXPECT_EQ(habitableWeight(histogram), kSurveyWeight - 10);
    EXPECT_EQ(bandWeight(histogram, 1, 100), 511);
    EXPECT_EQ(bandWeight(histogram, 1, 25), 3);
    EXPECT_EQ(bandWeight(histogram, 26, 50), 12);
    EXPECT_EQ(bandWeight(histogram, 51, 75), 48);
    EXPECT_EQ(bandWeight(histogram, 76, 99), 192);
    EXPECT_EQ(bandWeight(histogram, 100, 100), 256);
}

TEST(PrintSummaryStatistics, ShowsNotANumberWhenNothingIsHabitable) {
    std::ostringstream out;
    printSummaryStatistics(out, summarize(histogramOf({{0, kSurveyWeight}})));
    const std::string text = out.str();
    // The average over habitable planets divides by a habitable weight of 0 and prints NaN, while
    // figures taken over the whole survey are plain zeros.
    EXPECT_NE(text.find("Average: 0%\nTotal(habitable): 0\t0%\nAverage(habitable): NaN%\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("0.00% livable\n"), std::string::npos) << text;
    EXPECT_NE(text.find("90% to 100%\t0\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace habcalc

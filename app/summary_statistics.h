#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "survey.h"

namespace habcalc {

// Per tenth of the grid weight, with the planets lined up by increasing value: the total of
// value x weight over the planets in that tenth. No sum exceeds 8019000 x 100, so 32 bits hold it.
struct DecileTable {
    std::array<std::int32_t, 10> sums;
};

// A band of values for the banded summary, first..last both included.
struct Band {
    std::size_t first;
    std::size_t last;
    std::string_view label;
};

// "livable" spans every habitable value, so value 100 counts in it and in "purrfect :)"; values
// 1..99 each fall into exactly one of the four bands in between.
inline constexpr std::array<Band, 6> kBands{{
    {1, 100, "livable"},
    {1, 25, "marginal"},
    {26, 50, "useful"},
    {51, 75, "fine"},
    {76, 99, "good"},
    {100, 100, "purrfect :)"},
}};

// The figures a histogram is condensed into; shares and averages are in percent of the grid
// weight or on the 0..100 value scale. An average over no weight is NaN.
struct SurveySummary {
    std::int32_t habitableWeight;
    double average;
    double averageHabitable;
    std::array<double, kBands.size()> bandShares;
    std::array<double, 10> tenthAverages;
};

// The weight of the planets with a value of 1 or more.
std::int32_t habitableWeight(const HabHistogram& histogram);

// The sum of value x weight over the grid. Accumulated in double in increasing value; every
// partial sum is an integer below 2^53, so it is exact.
double valueSum(const HabHistogram& histogram);

// The total weight of counters first..last, both included.
std::int32_t bandWeight(const HabHistogram& histogram, std::size_t first, std::size_t last);

// Pours the counters, lowest value first, into ten tenths of kTenthWeight each; a counter may
// spill over several tenths. Expects counters that add up to kSurveyWeight.
DecileTable decileTable(const HabHistogram& histogram);

// All figures of the summary. Expects counters that add up to kSurveyWeight.
SurveySummary summarize(const HabHistogram& histogram);

// The console summary after the histogram table: averages, the habitable share, the banded
// summary and the average value of each tenth, each line flushed. With no habitable planet the
// average over habitable planets prints as NaN.
void printSummaryStatistics(std::ostream& out, const SurveySummary& summary);

}  // namespace habcalc

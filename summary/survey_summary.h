#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "survey/grid.h"
#include "survey/histogram.h"

namespace habcalc {

// The grid weight lined up by increasing planet value and cut into ten equal deciles.
inline constexpr std::size_t kDecileCount = 10;
inline constexpr std::int32_t kDecileWeight =
    kSurveyWeight / static_cast<std::int32_t>(kDecileCount);
static_assert(kDecileWeight * static_cast<std::int32_t>(kDecileCount) == kSurveyWeight,
              "deciles must cut the grid weight exactly");

// Per decile: the total of value x weight over the planets in it. No sum exceeds
// kDecileWeight x 100, so 32 bits hold it.
struct DecileTable {
    std::array<std::int32_t, kDecileCount> sums;
};

// A band of planet values for the banded summary, first..last both included.
struct Band {
    std::size_t first;
    std::size_t last;
};

// The bands: values 1..99 each fall into exactly one of the first four, and value 100 has a band
// of its own. (The banded summary also gives the habitable share, every value 1..100.) Their
// names are render/figures.cpp's.
inline constexpr std::array<Band, 5> kBands{{{1, 25}, {26, 50}, {51, 75}, {76, 99}, {100, 100}}};

// The figures a histogram is condensed into; shares are in percent of the grid weight, averages
// on the 0..100 value scale. An average over no weight is NaN.
struct SurveySummary {
    std::int32_t habitableWeight;  // the weight of the planets with a value of 1 or more
    double habitableShare;
    double average;
    double averageHabitable;
    std::array<double, kBands.size()> bandShares;
    std::array<double, kDecileCount> decileAverages;
};

// A counter's share of the whole grid, in percent.
double shareInPercent(std::int32_t counter);

// The sum of value x weight over the grid. Accumulated in double in increasing value; every
// partial sum is an integer below 2^53, so it is exact.
double valueSum(const HabHistogram& histogram);

// Pours the counters, lowest value first, into the deciles; a counter may spill over several.
// Expects counters that add up to kSurveyWeight.
DecileTable decileTable(const HabHistogram& histogram);

// All figures of the summary. Expects counters that add up to kSurveyWeight.
SurveySummary summarize(const HabHistogram& histogram);

}  // namespace habcalc

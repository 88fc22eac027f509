#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "survey.h"

namespace habcalc {

// Per tenth of the grid weight, with the planets lined up by increasing value: the total of
// value x weight over the planets in that tenth. No sum exceeds 8019000 x 100, so 32 bits hold it.
struct DecileTable {
    std::array<std::int32_t, 10> sums;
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

// The console summary after the histogram table: averages, the habitable share, the banded
// summary and the average value of each tenth, each line flushed. With no habitable planet the
// average over habitable planets prints as NaN.
void printSummaryStatistics(std::ostream& out, const HabHistogram& histogram);

}  // namespace habcalc

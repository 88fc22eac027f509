#pragma once

#include <ostream>

#include "survey.h"

namespace habcalc {

// A counter's share of the whole grid, in percent.
double shareInPercent(std::int32_t counter);

// The console table: a header, then one line per value 0..100 with its counter and its share,
// "p%<TAB>count<TAB>share%", each line flushed.
void printHistogramTable(std::ostream& out, const HabHistogram& histogram);

}  // namespace habcalc

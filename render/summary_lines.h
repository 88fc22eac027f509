#pragma once

#include <ostream>

#include "summary/survey_summary.h"

namespace habcalc {

// The console summary after the histogram table: averages, the habitable share, the banded
// summary and the average value of each decile, each line flushed. With no habitable planet the
// average over habitable planets prints as NaN.
void printSummaryStatistics(std::ostream& out, const SurveySummary& summary);

}  // namespace habcalc

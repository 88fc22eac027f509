#pragma once

#include <ostream>

#include "summary/survey_summary.h"
#include "survey/histogram.h"

namespace habcalc {

// The distribution as a standalone SVG document: one bar per value 1..100 (its share of the
// grid in percent), axes with ticks and labels, and the habitable share and the averages in
// the title. Value 0 (uninhabitable and outside) is left out so the bars stay readable; its
// share is in the title. Well-formed XML; the text is ASCII.
void writeSvgChart(std::ostream& out, const HabHistogram& histogram, const SurveySummary& summary);

}  // namespace habcalc

#pragma once

#include <ostream>

#include "explore/sensitivity.h"

namespace habcalc {

// The sensitivity (explore/sensitivity.h) as a standalone SVG bar chart: a title naming the
// objective's figure in words, the design's caption and the figure's value now, then one
// horizontal bar per change that changes the design, in the table's order, labelled in words
// ("Temp lower bound 35 to 34", "Grav made immune") and reaching from a zero line by the change
// in the figure, on one scale for all. A change that makes the design better under the objective
// is blue, one that makes it worse orange; each bar carries its change as in the table, and its
// label and change as its tooltip. A change that is not a number gets no bar. Captions are
// escaped for XML; the document is well-formed XML.
void writeSensitivityChart(std::ostream& out, const Sensitivity& sensitivity);

}  // namespace habcalc

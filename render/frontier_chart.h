#pragma once

#include <ostream>
#include <vector>

#include "explore/search/search.h"
#include "render/chart_scale.h"
#include "render/search_text.h"

namespace habcalc {

// The frontier as a standalone SVG chart of the figure against the cost: a title naming the
// figure and the budgets, the costs' name below it, and the best value for each budget as a line
// that steps up at each design's cost, with a dot at each design. Each dot is named by its design
// (its numbers beside it while there are few enough to read, and always in its tooltip with the
// cost and the figure) and carries its cost in points as data-cost. `designs` as frontierDesigns
// gives them (cheapest first, at least one). The value axis's top is the options' or follows the
// largest value. Captions are escaped for XML; the document is well-formed XML.
void writeFrontierChart(std::ostream& out, const SearchQuestion& question, Cost lowest,
                        Cost highest, const std::vector<CostedDesign>& designs,
                        const ChartOptions& options);

}  // namespace habcalc

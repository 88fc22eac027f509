#pragma once

#include <ostream>
#include <string_view>

#include "render/chart_geometry.h"
#include "render/chart_scale.h"

namespace habcalc {

// The value axis of a line chart drawn on `plot`, as SVG: at each of the scale's ticks a tick
// mark, its label and a grid line across the plot (black at 0), then the axis line and `title`
// upright beside it. The title is written as XML text.
void writeValueAxis(std::ostream& out, const PlotArea& plot, const Scale& scale,
                    std::string_view title);

}  // namespace habcalc

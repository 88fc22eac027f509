/*
 * Draws a chart's value axis from the ticks of its scale, placing everything relative to the
 * plot's edges.
 */
#include "render/value_axis.h"

#include "render/svg_writer.h"

namespace habcalc {

void writeValueAxis(std::ostream& out, const PlotArea& plot, const Scale& scale,
                    std::string_view title) {
    out << svgStartTag("g", {{"font-size", 12}, {"fill", kSvgInkColour}}) << '\n';
    for (const Tick& tick : ticksOf(scale)) {
        const double y = plotY(plot, tick.value, scale.top);
        // Starting 5 units left of the plot lets one line serve as both tick mark and grid line.
        // The label ends 3 units before it, its baseline lowered by 4 to centre the digits on the
        // line.
        out << svgLine({plot.left - 5, y}, {plot.right, y},
                       {{"stroke", tick.value == 0 ? "black" : kSvgGridLineColour}})
            << svgText({plot.left - 8, y + 4}, {{"text-anchor", "end"}}, tick.label) << '\n';
    }
    out << "</g>\n"
        << svgLine({plot.left, plot.top}, {plot.left, plot.bottom}, {{"stroke", "black"}}) << '\n'
        << svgUpwardText({26, (plot.top + plot.bottom) / 2}, 14, title) << '\n';
}

}  // namespace habcalc

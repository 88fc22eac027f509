/*
 * Draws the best figure reachable at each cost as an SVG step line with a dot for each design. The
 * entry point finds the largest value and from it the value scale, then the cost axis from the
 * budgets and the designs; the drawing helpers share these two, so that line, dots and ticks
 * agree. The designs must come cheapest first and there must be at least one, since the axis reads
 * the first and last cost and the line runs from each design to the next. The output stream
 * receives the parts in painting order, between the calls that begin and end the document.
 */
#include "render/frontier_chart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/chart_geometry.h"
#include "render/design_text.h"
#include "render/figures.h"
#include "render/svg_writer.h"
#include "render/text_join.h"
#include "render/value_axis.h"
#include "render/xml_text.h"

namespace habcalc {
namespace {

constexpr PlotArea kPlot{90, 930, 100, 470};
constexpr double kPointRadius = 3.5;
constexpr std::string_view kLineColour = "#3a7ca5";
// Beyond this many designs their numbers beside the dots would overlap; the tooltips still name
// each.
constexpr std::size_t kMostLabelledPoints = 12;

// Both sides become doubles before the division, so that a fraction of a point survives: 1250
// hundredths give 12.5.
double pointsOf(Cost cost) {
    return static_cast<double>(cost) / static_cast<double>(kHundredthsPerPoint);
}

// The costs on the horizontal axis: the budgets asked for, widened to hold every design.
struct CostAxis {
    double first;
    double last;

    double x(double points) const {
        // Linear from the left edge at first to the right edge at last: on an axis from 0 to 100,
        // a cost of 25 lands at 90 + 840 * 25 / 100 = 300. It divides by the axis's length, so
        // last must differ from first, which costAxis sees to.
        return kPlot.left + (kPlot.right - kPlot.left) * (points - first) / (last - first);
    }
};

CostAxis costAxis(Cost lowest, Cost highest, const std::vector<CostedDesign>& designs) {
    double first = pointsOf(std::min(lowest, designs.front().cost));
    double last = pointsOf(std::max(highest, designs.back().cost));
    // One budget and designs of that same cost leave an axis without length. A point added on each
    // side avoids dividing by zero and puts the dot in the middle: 50 alone gives 49 to 51.
    if (last <= first) {
        first -= 1;
        last += 1;
    }
    return {first, last};
}

std::string chartTitle(const SearchQuestion& question, Cost lowest, Cost highest) {
    return joined({"The best ", figureWords(figureRow(question.objective.figure)),
                   " for each budget from ", costText(lowest), " to ", costText(highest),
                   " points"});
}

void writeHeading(std::ostream& out, const SearchQuestion& question, Cost lowest, Cost highest) {
    out << svgText({kChartWidth / 2, 28}, {{"text-anchor", "middle"}, {"font-size", 20}},
                   xmlEscaped(chartTitle(question, lowest, highest)))
        << '\n'
        << svgText({kChartWidth / 2, 52}, {{"text-anchor", "middle"}, {"font-size", 14}},
                   xmlEscaped(joined({"costs: ", question.costsName})))
        << '\n';
}

void writeCostAxis(std::ostream& out, const CostAxis& axis) {
    const double step = tickStep(axis.last - axis.first).step;
    out << svgStartTag("g", {{"font-size", 12}, {"fill", kSvgInkColour}}) << '\n';
    // Starts at the first multiple of the step on the axis: from 13 with a step of 5, at 15. The
    // slack of a thousandth of a step keeps the last tick when repeated addition has drifted just
    // past the end.
    for (double points = std::ceil(axis.first / step) * step; points <= axis.last + step / 1000;
         points += step) {
        const double x = axis.x(points);
        out << svgLine({x, kPlot.bottom}, {x, kPlot.bottom + 5}, {{"stroke", "black"}})
            << svgText({x, kPlot.bottom + 20}, {{"text-anchor", "middle"}}, svgNumber(points))
            << '\n';
    }
    out << "</g>\n"
        << svgText({(kPlot.left + kPlot.right) / 2, kPlot.bottom + 48},
                   {{"text-anchor", "middle"}, {"font-size", 14}}, "cost (points)")
        << '\n';
}

SvgPoint pointOf(const CostedDesign& design, const Figure& figure, const CostAxis& axis,
                 const Scale& scale) {
    const double value = figureValue(figure, design.design.summary);
    return {axis.x(pointsOf(design.cost)), plotY(kPlot, value, scale.top)};
}

// The best value for a budget holds from one design's cost to the next one's, so the line steps.
void writeSteps(std::ostream& out, const std::vector<CostedDesign>& designs, const Figure& figure,
                const CostAxis& axis, const Scale& scale) {
    std::string path;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const SvgPoint at = pointOf(designs[i], figure, axis, scale);
        // Moves to the first design, then for each later one rises vertically at the x where the
        // previous horizontal stroke ended. Two designs give M, H, V, H.
        path += i == 0 ? joined({"M", svgNumber(at.x), " ", svgNumber(at.y)})
                       : joined({"V", svgNumber(at.y)});
        // The last design's value holds up to the right edge, as no dearer design replaces it.
        const double next =
            i + 1 < designs.size() ? pointOf(designs[i + 1], figure, axis, scale).x : kPlot.right;
        path += joined({"H", svgNumber(next)});
    }
    out << svgElement("path",
                      {{"d", path}, {"fill", "none"}, {"stroke", kLineColour}, {"stroke-width", 2}})
        << '\n';
}

void writePoints(std::ostream& out, const std::vector<CostedDesign>& designs, const Figure& figure,
                 const CostAxis& axis, const Scale& scale) {
    const bool labelled = designs.size() <= kMostLabelledPoints;
    std::vector<double> values;
    for (const CostedDesign& design : designs) {
        values.push_back(figureValue(figure, design.design.summary));
    }
    // Written for all designs at once, because the decimals depend on the whole list: 59.914 and
    // 59.912 would both read 59.91 in two, so every text gets three. The texts keep the order of
    // the designs and are picked by the same index below.
    const std::vector<std::string> figureTexts = textsTellingApart(figure, values);
    out << svgStartTag("g", {{"fill", kLineColour}}) << '\n';
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const CostedDesign& design = designs[i];
        const SvgPoint at = pointOf(design, figure, axis, scale);
        const std::string numbers = describeNumbers(design.design.design.numbers);
        const std::string title = joined({"cost ", costText(design.cost), ": ", numbers, "; ",
                                          figureWords(figure), " ", figureTexts[i]});
        out << svgStartTag("circle", {{"cx", at.x},
                                      {"cy", at.y},
                                      {"r", kPointRadius},
                                      {"data-cost", pointsOf(design.cost)}})
            << "<title>" << xmlEscaped(title) << "</title></circle>\n";
        if (labelled) {
            // Alternately above and below the line, so that neighbours do not run into each other.
            const double dy = i % 2 == 0 ? -10.0 : 18.0;
            // On the right half the text runs leftward, so that it stays on the canvas.
            const bool leftward = at.x > (kPlot.left + kPlot.right) / 2;
            out << svgText({leftward ? at.x - 4 : at.x + 4, at.y + dy},
                           {{"text-anchor", leftward ? "end" : "start"},
                            {"font-size", 10},
                            {"fill", kSvgInkColour}},
                           xmlEscaped(numbers))
                << '\n';
        }
    }
    out << "</g>\n";
}

}  // namespace

void writeFrontierChart(std::ostream& out, const SearchQuestion& question, Cost lowest,
                        Cost highest, const std::vector<CostedDesign>& designs,
                        const ChartOptions& options) {
    const Figure& figure = figureRow(question.objective.figure);
    // Starting from zero, the maximum stays there when no value is positive; values that are not a
    // number are passed over.
    double largest = 0;
    for (const CostedDesign& design : designs) {
        const double value = figureValue(figure, design.design.summary);
        largest = std::isnan(value) ? largest : std::max(largest, value);
    }
    const Scale scale = chartAxisScale(options, largest);
    const CostAxis axis = costAxis(lowest, highest, designs);
    beginSvgDocument(out, kChartWidth, kChartHeight);
    writeHeading(out, question, lowest, highest);
    writeValueAxis(out, kPlot, scale,
                   joined({figureWords(figure), figure.form.unit.empty() ? "" : " (%)"}));
    writeCostAxis(out, axis);
    writeSteps(out, designs, figure, axis, scale);
    // The dots come after the line because SVG paints later elements on top.
    writePoints(out, designs, figure, axis, scale);
    endSvgDocument(out);
}

}  // namespace habcalc

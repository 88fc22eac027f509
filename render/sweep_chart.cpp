/*
 * Draws how chosen figures change while one input number of a design is swept over a range, with
 * one line per figure in a single SVG plot. The horizontal axis and the vertical scale are derived
 * from all rows first, and the points, the mark of the design's own number and the pointer columns
 * are then placed through them. A figure's position in the list picks its colour and dash, so
 * legend and lines must be given the same list. There must be at least one row, since the axis is
 * read from the smallest and largest value.
 */
#include "render/sweep_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "render/chart_geometry.h"
#include "render/chart_scale.h"
#include "render/number_format.h"
#include "render/svg_writer.h"
#include "render/text_join.h"
#include "render/value_axis.h"
#include "render/xml_text.h"

namespace habcalc {
namespace {

// The plot, in SVG user units.
constexpr PlotArea kPlot{90, 930, 110, 470};
constexpr double kPointRadius = 2.5;

// One colour and dash per line, so the lines stay apart in grey; the bar chart's blue first.
struct LineStyle {
    std::string_view colour;
    std::string_view dashes;  // empty: solid
};
constexpr std::array<LineStyle, 6> kLineStyles{{
    {"#3a7ca5", ""},
    {"#d95f02", "7 4"},
    {"#1b9e77", "2 3"},
    {"#7570b3", "10 3 2 3"},
    {"#e7298a", "4 2"},
    {"#66a61e", "1 2"},
}};

// Styles repeat after six lines, so a seventh figure would look like the first.
const LineStyle& styleOf(std::size_t line) {
    return kLineStyles[line % kLineStyles.size()];
}

// The swept values' span on the horizontal axis; a single value gets room on either side.
struct ValueAxis {
    double first;
    double last;

    // Maps linearly onto the plot's 840 units: on an axis from 0 to 10, value 5 lands at 90 + 420
    // = 510. `first` and `last` must differ, as their difference divides, and a value outside them
    // lands outside the plot.
    double x(double value) const {
        return kPlot.left + (kPlot.right - kPlot.left) * (value - first) / (last - first);
    }
};

// Searches for both ends, so the rows need not be sorted by value. The results are dereferenced
// unchecked, so `rows` must not be empty.
ValueAxis valueAxis(std::span<const SweepRow> rows) {
    const auto [low, high] =
        std::minmax_element(rows.begin(), rows.end(),
                            [](const SweepRow& a, const SweepRow& b) { return a.value < b.value; });
    // A single value would leave a span of 0 for x() to divide by. Widening it by 1 on both sides
    // puts the value in the middle: 40 gives an axis from 39 to 41.
    if (low->value == high->value) {
        return {low->value - 1.0, high->value + 1.0};
    }
    return {static_cast<double>(low->value), static_cast<double>(high->value)};
}

double yOf(double value, const Scale& scale) {
    return plotY(kPlot, value, scale.top);
}

// Plain rounding without the bounds the bar chart uses, so a share of 0.004 reads "0.00%" here and
// the number never brings in a character that needs escaping.
std::string figureText(const Figure& figure, double value) {
    return joined({formatFixed(value, kRoundedDecimals), figure.form.unit});
}

void writeHeading(std::ostream& out, const Design& design, const SweepRange& range,
                  const ValueAxis& axis) {
    const std::string_view number = kInputNumberNames[range.number].meaning;
    out << svgText({kChartWidth / 2, 28}, {{"text-anchor", "middle"}, {"font-size", 20}},
                   sweepTitle(range))
        << '\n'
        << svgText({kChartWidth / 2, 52}, {{"text-anchor", "middle"}, {"font-size", 14}},
                   xmlEscaped(designCaption(design)))
        << '\n';
    const std::int16_t current = design.numbers[range.number];
    // The same test as in writeCurrentMark, so the design's own number shows up either in this
    // note or as a mark in the plot. The two must change together, or it could appear twice or not
    // at all.
    if (current < axis.first || current > axis.last) {
        out << svgText({kChartWidth / 2, 70},
                       {{"text-anchor", "middle"}, {"font-size", 12}, {"fill", kSvgNoteColour}},
                       joined({"the design's ", number, " is ", std::to_string(current),
                               ", outside the sweep"}))
            << '\n';
    }
}

void writeLegend(std::ostream& out, std::span<const Figure* const> figures) {
    double x = kPlot.left;
    constexpr double kY = 92;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // The position picks the style just as in writeLines, which is what ties a name to its
        // line.
        const LineStyle& style = styleOf(i);
        out << svgLine({x, kY - 4}, {x + 24, kY - 4},
                       {{"stroke", style.colour},
                        {"stroke-width", 2},
                        {"stroke-dasharray", style.dashes.empty() ? "none" : style.dashes}})
            << svgText({x + 30, kY}, {{"font-size", 13}}, figureWords(*figures[i])) << '\n';
        // Moves on by 54 units for the stroke and the gaps plus an estimated 8 per character, so
        // words of ten letters take 134. Entries stay on one row however many there are.
        x += 54 + 8.0 * static_cast<double>(figureWords(*figures[i]).size());
    }
}

void writeNumberAxis(std::ostream& out, const SweepRange& range, const ValueAxis& axis) {
    // Swept values are whole numbers, so a step below 1 would put ticks where no row can be.
    const double step = std::max(1.0, tickStep(axis.last - axis.first).step);
    // The tick labels take their size and colour from this group; the tick lines set their own
    // stroke.
    out << svgStartTag("g", {{"font-size", 12}, {"fill", kSvgInkColour}}) << '\n';
    // Begins at the first multiple of the step inside the axis: from 7 with a step of 5, ceil(1.4)
    // * 5 = 10. The ends of the sweep therefore get a label only if they are multiples themselves.
    for (double value = std::ceil(axis.first / step) * step; value <= axis.last; value += step) {
        const double x = axis.x(value);
        out << svgLine({x, kPlot.bottom}, {x, kPlot.bottom + 5}, {{"stroke", "black"}})
            << svgText({x, kPlot.bottom + 20}, {{"text-anchor", "middle"}}, svgNumber(value))
            << '\n';
    }
    out << "</g>\n"
        << svgText({(kPlot.left + kPlot.right) / 2, kPlot.bottom + 48},
                   {{"text-anchor", "middle"}, {"font-size", 14}},
                   kInputNumberNames[range.number].meaning)
        << '\n';
}

void writeCurrentMark(std::ostream& out, const Design& design, const SweepRange& range,
                      const ValueAxis& axis) {
    const std::int16_t current = design.numbers[range.number];
    // Outside the axis the mark would be drawn beyond the plot; writeHeading puts the number into
    // words instead.
    if (current < axis.first || current > axis.last) {
        return;
    }
    const double x = axis.x(current);
    out << svgLine({x, kPlot.top}, {x, kPlot.bottom},
                   {{"stroke", kSvgNoteColour}, {"stroke-dasharray", "4 4"}})
        << svgText({x, kPlot.top - 6},
                   {{"text-anchor", "middle"}, {"font-size", 12}, {"fill", kSvgNoteColour}},
                   joined({"design: ", std::to_string(current)}))
        << '\n';
}

// A line through the figure's values, broken where one is not a number, and a dot on each.
void writeFigureLine(std::ostream& out, const Figure& figure, const LineStyle& style,
                     std::span<const SweepRow> rows, const ValueAxis& axis, const Scale& scale) {
    // The dots are gathered apart from the path so that they can be written after it and lie on
    // top of the line.
    std::string path;
    std::string dots;
    bool drawing = false;
    for (const SweepRow& row : rows) {
        const double value = figureValue(figure, row.design.summary);
        // Ends the current stretch, so the next number opens a new one with "M" instead of joining
        // with "L": values 1, 2, NaN, 3 give M, L, M. A number alone between two gaps shows only
        // as its dot.
        if (std::isnan(value)) {
            drawing = false;
            continue;
        }
        const SvgPoint at{axis.x(row.value), yOf(value, scale)};
        path += joined({drawing ? "L" : "M", svgNumber(at.x), " ", svgNumber(at.y)});
        drawing = true;
        dots += svgElement("circle", {{"cx", at.x}, {"cy", at.y}, {"r", kPointRadius}});
        dots += '\n';
    }
    // No row had a number for this figure, so nothing is drawn, though the legend still names it.
    if (path.empty()) {
        return;
    }
    out << svgElement("path", {{"d", path},
                               {"fill", "none"},
                               {"stroke", style.colour},
                               {"stroke-width", 2},
                               {"stroke-dasharray", style.dashes.empty() ? "none" : style.dashes}})
        << '\n'
        << svgStartTag("g", {{"fill", style.colour}}) << '\n'
        << dots << "</g>\n";
}

void writeLines(std::ostream& out, std::span<const SweepRow> rows,
                std::span<const Figure* const> figures, const ValueAxis& axis, const Scale& scale) {
    // Cuts off lines that rise above a top set lower than the data. The area is a dot's radius
    // larger on all sides, so that points exactly on the plot's edge keep a whole dot. The group
    // below refers to this id, so the two names must match.
    out << "<defs><clipPath id=\"plot-area\">"
        << svgRect(
               {kPlot.left - kPointRadius, kPlot.top - kPointRadius,
                kPlot.right - kPlot.left + 2 * kPointRadius, plotHeight(kPlot) + 2 * kPointRadius},
               {})
        << "</clipPath></defs>\n"
        << svgStartTag("g", {{"clip-path", "url(#plot-area)"}}) << '\n';
    for (std::size_t i = 0; i < figures.size(); ++i) {
        writeFigureLine(out, *figures[i], styleOf(i), rows, axis, scale);
    }
    out << "</g>\n";
}

// Over everything, one column per swept value: invisible, but it answers a pointer with its
// tooltip and tells a viewer its value.
void writeValueColumns(std::ostream& out, const SweepRange& range, std::span<const SweepRow> rows,
                       std::span<const Figure* const> figures, const ValueAxis& axis) {
    // A column is as wide as the distance between neighbouring values: for 0 to 100 in steps of 5,
    // 840 / 100 * 5 = 42 units. The lower limits keep the divisor and the width above 0.
    const double slot = (kPlot.right - kPlot.left) / std::max(axis.last - axis.first, 1.0) *
                        std::max<double>(1, range.step);
    // Fully transparent rather than unfilled, because by default a shape with no fill does not
    // react to a pointer inside it.
    out << svgStartTag("g", {{"fill", "white"}, {"fill-opacity", 0}}) << '\n';
    for (const SweepRow& row : rows) {
        const double x = axis.x(row.value);
        // The first and last columns may reach half a slot past the plot, which makes the end
        // values as easy to hit as the others.
        const double left = std::max(kPlot.left - slot / 2, x - slot / 2);
        const double right = std::min(kPlot.right + slot / 2, x + slot / 2);
        const std::string title = sweepValueTitle(range, row, figures);
        out << svgStartTag("rect", {{"x", left},
                                    {"y", kPlot.top},
                                    {"width", right - left},
                                    {"height", plotHeight(kPlot)},
                                    {"data-value", static_cast<int>(row.value)}})
            << "<title>" << title << "</title></rect>\n";
    }
    out << "</g>\n";
}

}  // namespace

// Shares in percent and plain values are measured on one axis, so the largest number of any figure
// on any row decides an automatic top. Values that are not numbers do not count, and with none
// left the largest stays 0.
Scale sweepChartScale(std::span<const SweepRow> rows, std::span<const Figure* const> figures,
                      const ChartOptions& options) {
    double largest = 0;
    for (const SweepRow& row : rows) {
        for (const Figure* figure : figures) {
            const double value = figureValue(*figure, row.design.summary);
            largest = std::isnan(value) ? largest : std::max(largest, value);
        }
    }
    return chartAxisScale(options, largest);
}

// Lists the figures in the order of the lines and keeps those that are not a number, so a gap in a
// line can still be read from the tooltip.
std::string sweepValueTitle(const SweepRange& range, const SweepRow& row,
                            std::span<const Figure* const> figures) {
    std::string title =
        joined({kInputNumberNames[range.number].meaning, " ", std::to_string(row.value), ": "});
    for (std::size_t i = 0; i < figures.size(); ++i) {
        title += joined({i == 0 ? "" : ", ", figureWords(*figures[i]), " ",
                         figureText(*figures[i], figureValue(*figures[i], row.design.summary))});
    }
    return title;
}

// Names the ends of the range as requested, whereas the axis ends at the smallest and largest
// value among the rows.
std::string sweepTitle(const SweepRange& range) {
    return joined({"Figures as the ", kInputNumberNames[range.number].meaning, " runs from ",
                   std::to_string(range.from), " to ", std::to_string(range.to)});
}

void writeSweepChart(std::ostream& out, const Design& design, const SweepRange& range,
                     std::span<const SweepRow> rows, std::span<const Figure* const> figures,
                     const ChartOptions& options) {
    const ValueAxis axis = valueAxis(rows);
    const Scale scale = sweepChartScale(rows, figures, options);
    beginSvgDocument(out, kChartWidth, kChartHeight);
    writeHeading(out, design, range, axis);
    writeLegend(out, figures);
    writeValueAxis(out, kPlot, scale, "Share of the grid (%) or value");
    writeNumberAxis(out, range, axis);
    // Written before the lines so that the dashed mark lies behind them.
    writeCurrentMark(out, design, range, axis);
    writeLines(out, rows, figures, axis, scale);
    // Has to stay last: an element drawn later would lie over the columns and take the pointer
    // from them.
    writeValueColumns(out, range, rows, figures, axis);
    endSvgDocument(out);
}

}  // namespace habcalc

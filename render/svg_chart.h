#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "render/chart_scale.h"
#include "render/design_text.h"

namespace habcalc {

// The distribution as a standalone SVG document: a title, the design's caption (designCaption) with
// its habitable share and averages, one bar per value 1..100 (its share of the grid in percent)
// with axes, ticks and labels, and beside them, on a scale of its own (0..100%), the bar of
// value 0 (uninhabitable and scored 0), so its usually large share does not flatten the rest.
// With `baseline` (may be null) that design is drawn over it as outlined bars, and a legend
// tells the two apart; the automatic scale then fits both. The share scale's top is the
// options' (see ChartOptions) or follows the tallest bar; bars above it are cut at the top and
// marked with a break. Shares and averages on the chart are
// rounded to two decimals ("<0.01%" for a share too small to show), tick labels use as few
// decimals as the step needs; nothing is in scientific notation. Captions are escaped for XML;
// the document is well-formed XML.
void writeSvgChart(std::ostream& out, const SurveyedDesign& design, const SurveyedDesign* baseline,
                   const ChartOptions& options);

// The parts of the chart a viewer that draws it itself (the design page) takes from here, so the
// two charts agree: the colours, the axes' titles, the scale, the legend and the tooltips.
inline constexpr std::string_view kBarColour = "#3a7ca5";
inline constexpr std::string_view kBaselineColour = "#d95f02";
inline constexpr std::string_view kChartValueAxisTitle = "Planet value";
inline constexpr std::string_view kChartShareAxisTitle = "Share of the grid (%)";
inline constexpr std::string_view kChartOwnScale = "own scale";

// The share axis of the bars of values 1..100: its top (see ChartOptions) and its ticks, each
// a share of the grid in percent with its label.
struct ChartScale {
    double top;
    std::vector<Tick> ticks;
};

ChartScale chartScale(const SurveyedDesign& design, const SurveyedDesign* baseline,
                      const ChartOptions& options);

// A share of the grid as the chart writes it: "1.44%", "<0.01%", ">99.99%". Not escaped.
std::string chartShareText(double share);

// A bar's tooltip: "value 40: 1.44% of the grid", "value 0 (uninhabitable or scored 0): ...",
// "baseline, value 40: ...". Not escaped.
std::string chartBarTitle(std::size_t value, double share, bool baseline);

// A design's figures in the legend: "habitable 8.58%, average 3.28, over habitable 38.17".
std::string chartLegendFigures(const SurveySummary& summary);

}  // namespace habcalc

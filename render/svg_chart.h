#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "model/input_numbers.h"
#include "summary/survey_summary.h"
#include "survey/histogram.h"

namespace habcalc {

// One design as the chart shows it: its survey, the summary of that survey and the caption
// that names it (see `designCaption`).
struct ChartDesign {
    HabHistogram histogram;
    SurveySummary summary;
    std::string caption;
};

// `yMaxPercent`: the top of the share scale, so charts of two designs drawn with the same top
// can be laid side by side. Used when finite and above 0; otherwise (or when not given) the
// scale follows the tallest bar. Bars above it are cut at the top and marked with a break.
struct ChartOptions {
    std::optional<double> yMaxPercent;
};

// The caption of a design: its nine numbers as an input file holds them, after `name` when it
// is not empty: "wide: Grav 15 85, Temp -1 -1, Rad 10 90, Terra 5 0 0". Allocates.
std::string designCaption(const InputNumbers& numbers, std::string_view name);

// The distribution as a standalone SVG document: a title, the design's caption with its
// habitable share and averages, one bar per value 1..100 (its share of the grid in percent)
// with axes, ticks and labels, and beside them, on a scale of its own (0..100%), the bar of
// value 0 (uninhabitable and scored 0), so its usually large share does not flatten the rest.
// With `baseline` (may be null) that design is drawn over it as outlined bars, and a legend
// tells the two apart; the automatic scale then fits both. Shares and averages on the chart are
// rounded to two decimals ("<0.01%" for a share too small to show), tick labels use as few
// decimals as the step needs; nothing is in scientific notation. Captions are escaped for XML;
// the document is well-formed XML.
void writeSvgChart(std::ostream& out, const ChartDesign& design, const ChartDesign* baseline,
                   const ChartOptions& options);

}  // namespace habcalc

#pragma once

#include <optional>
#include <ostream>

#include "render/design.h"

namespace habcalc {

// `yMaxPercent`: the top of the share scale, so charts of two designs drawn with the same top
// can be laid side by side. Used when finite and above 0; otherwise (or when not given) the
// scale follows the tallest bar. Bars above it are cut at the top and marked with a break.
struct ChartOptions {
    std::optional<double> yMaxPercent;
};

// The distribution as a standalone SVG document: a title, the design's caption (designCaption) with
// its habitable share and averages, one bar per value 1..100 (its share of the grid in percent)
// with axes, ticks and labels, and beside them, on a scale of its own (0..100%), the bar of
// value 0 (uninhabitable and scored 0), so its usually large share does not flatten the rest.
// With `baseline` (may be null) that design is drawn over it as outlined bars, and a legend
// tells the two apart; the automatic scale then fits both. Shares and averages on the chart are
// rounded to two decimals ("<0.01%" for a share too small to show), tick labels use as few
// decimals as the step needs; nothing is in scientific notation. Captions are escaped for XML;
// the document is well-formed XML.
void writeSvgChart(std::ostream& out, const SurveyedDesign& design, const SurveyedDesign* baseline,
                   const ChartOptions& options);

}  // namespace habcalc

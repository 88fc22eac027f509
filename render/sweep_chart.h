#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "explore/design_sweep.h"
#include "render/chart_scale.h"
#include "render/design_text.h"
#include "render/figures.h"

namespace habcalc {

// A sweep as a standalone SVG line chart: a title naming the swept number in words (as every
// label of the chart names it: "Temp lower bound"), the design's caption, a legend, and one line
// per figure of `figures` (chartFigures() on the command line; the page may ask for one) over
// the swept values, on one axis (shares in percent and averages share the 0..100 scale), with a
// break where a figure is not a number. The design's own value of the number is marked by a
// vertical line, or named below the title when it lies outside the sweep. Each swept value has a
// column that is invisible but for its tooltip (<title>: the value and its figures) and carries
// the value as data-value, so a viewer can map a point to its design.
// `rows` as surveySweep gives them for `range` (at least one). The value axis's top is the
// options' (see ChartOptions) or follows the largest value; lines above it are cut at the top.
// Captions are escaped for XML; the document is well-formed XML.
void writeSweepChart(std::ostream& out, const Design& design, const SweepRange& range,
                     std::span<const SweepRow> rows, std::span<const Figure* const> figures,
                     const ChartOptions& options);

// The parts of the chart a viewer that draws it itself (the design page) takes from here, so the
// two charts agree.

// The scale of the value axis: the top of options' when given, otherwise the first tick at or
// above the largest value of `figures` over the rows.
Scale sweepChartScale(std::span<const SweepRow> rows, std::span<const Figure* const> figures,
                      const ChartOptions& options);

// A swept value's tooltip: the number, the value and each figure rounded as the one-line summary
// rounds it, in the words of the page's headings: "Grav upper bound 60: habitable 12.34%,
// average 5.67". Allocates.
std::string sweepValueTitle(const SweepRange& range, const SweepRow& row,
                            std::span<const Figure* const> figures);

// "Figures as the Grav upper bound runs from 0 to 100". Allocates.
std::string sweepTitle(const SweepRange& range);

}  // namespace habcalc

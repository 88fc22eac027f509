#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "explore/costs/cost_reader.h"
#include "explore/design.h"
#include "explore/design_sweep.h"
#include "explore/map_slice.h"
#include "explore/search/search.h"
#include "model/input_numbers.h"
#include "render/chart_scale.h"
#include "render/figures.h"

namespace habcalc {

// Every JSON text the design page takes from the core, in one place: each view's computation
// (explore/) worded by render/ and written with render/json_writer.h. web/core_interface.h
// describes each text; its C functions take their arguments apart and hand them here.

// The statistics rows of `design`, beside `baseline`'s when it is not null.
std::string statisticsJson(const Design& design, const Design* baseline);

// The bar chart as the page draws it.
std::string chartJson(const Design& design, const Design* baseline, const ChartOptions& options);

// A slice's map and the difference map, as the page draws them; the planets' colours go apart.
std::string mapJson(const Design& design, const SlicePlanets& planets);
std::string differenceMapJson(const Design& design, const Design& baseline,
                              const SliceDifference& difference);

// The reader's messages about an input file's text.
std::string readMessagesJson(std::string_view source, const InputRead& read);

// The figures a design can be weighed by, and the nine numbers.
std::string figuresJson();
std::string numbersJson();

// The sensitivity of `design` in `figure` (raised).
std::string sensitivityJson(const Design& design, const Figure& figure);

// The sweep of `design` over `range`, drawn in `figure`.
std::string sweepJson(const Design& design, const SweepRange& range, const Figure& figure);

// The designs of the shelf with their figures, and with `baseline` (not null) each figure's
// difference from the baseline's.
std::string shelfJson(std::span<const SurveyedDesign> designs, const SurveyedDesign* baseline);

// A batch file's designs and the reader's messages about it, its source named `source`.
std::string readBatchJson(std::string_view text, std::string_view source);

// The reader's messages about a costs text, its source named `source`, and the budget it sets.
std::string readCostsJson(std::string_view source, const CostRead& read);

// A budget as `habcalc --budget` reads it: its points and text, or the command line's message.
std::string budgetJson(std::string_view text);

// A range of budgets "FROM:TO" as `habcalc --frontier` reads it: its ends, or the message.
std::string budgetRangeJson(std::string_view text);

// A figure as `habcalc --best` reads it, in words or as a column: its column, or the message.
std::string bestFigureJson(std::string_view text);

// The planets a player lives on as a field of the page takes them: separated by ";" or line ends,
// each "G T R" (or with commas) as a costs file's "live on" statement reads it. {"lines": the
// statements, "live on G T R" a line each, to add to a costs text; "message": why one cannot be
// read, in the reader's words, "" when all can}.
std::string liveOnJson(std::string_view text);

// The cost of `design` under `model`, and whether the model's limits allow it.
std::string designCostJson(const CostModel& model, const Design& design);

// The parts a search is run in on the page's workers (searchParts), each as habcalc_start_search
// takes it: {"parts": [{"kind": "best" or "frontier", "lowest", "highest" (in hundredths of a
// point), "continues"}], "budget" and "budgetText" of the best design's search}.
std::string searchPartsJson(const std::vector<SearchAsk>& parts);

// How far a search is: {"done", "stage", "text" (searchStatusText), "families",
// "closestFound"}.
std::string searchStatusJson(bool done, const SearchStatus& status);

// A search's answer for `figure` (raised): for the best design {"figure", "budget",
// "budgetText", "best" (a found design or null), "closest" (the found designs below it, dearest
// first), "meaning" (what the answer is, answerMeaning's line; "" without a design), "proved",
// "provable", "allAlike", "cheapest", "cheapestText", "noDesign" (why there is none, in the
// command line's words, with why the costs sell nothing when they do not; "" when there is one),
// "families"}; for the frontier {"figure", "provable", "allAlike", "designs": [found designs,
// cheapest first]}. Each found design's "valueText" is in the decimals that tell the answer's
// designs apart.
std::string searchAnswerJson(const SearchAsk& ask, const SearchAnswer& answer, const Figure& figure,
                             const CostModel& model, std::optional<Cost> cheapest);

// A frontier put together from parts, known by its designs' `values` of `figure` (cheapest
// first), its highest budget and whether every design within it is alike (the last part's
// "allAlike"): {"texts": each value in the decimals that tell them apart, "meaning" (what the
// answer is, as the command line says it under the frontier; "" without a design)}.
std::string frontierWordsJson(const Figure& figure, std::span<const double> values, Cost highest,
                              bool allAlike);

}  // namespace habcalc

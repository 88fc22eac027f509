#pragma once

// The calculator's core as plain C functions, for the design page (compiled to WebAssembly) and
// anything else that cannot call C++.
//
// A design is given as the nine numbers of an input file, in file order: the Grav, Temp and Rad
// bound pairs (either order; a negative bound makes the dimension immune), then the Grav, Temp
// and Rad terraforming amounts (negative: off). `numbers` always points to nine values.
//
// A text given (a file's, a name) is its bytes and their count, `text` and `textLength`, so a
// NUL is a byte like any other; null, or a count of 0 or less, counts as empty. A `source` (a
// file's name) and a `figure` (a column) are NUL-terminated.
//
// Every text returned is NUL-terminated UTF-8 allocated with malloc; the caller frees it with
// free(). A text is null only when memory runs out. Nothing here keeps state between calls.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Fills `histogram` (101 counters, indexed by planet value) with the weighted survey of the
// grid, exactly as the calculator's survey gives it.
void habcalc_survey(const int16_t* numbers, int32_t* histogram);

// The statistics as a JSON array of rows, one per figure in console order: "section" (the
// console's heading), "label" (the console's), "value", "baseline" and "difference" (the texts the
// console prints for each figure, and with a baseline design, `baseline` not null, its texts and
// the signed differences; without one those two are ""), then what the page explains and shows
// large: "about" (the section in words), "meaning" (the figure in words), "better" ("higher",
// "lower" or "" for neither), "keyOrder" (0, 1, 2 for the figures shown large, in that order; -1
// for the others), "name" (the figure's one name), "rounded" and "roundedBaseline" (as the
// one-line summary rounds them). See web/statistic_rows.h.
char* habcalc_statistics_json(const int16_t* numbers, const int16_t* baseline);

// The histogram chart (SVG) of the design, captioned with its numbers and `name` (may be
// empty), with the baseline design drawn too when `baseline` is not null. `yMaxPercent` fixes
// the top of the scale when above 0; otherwise it follows the tallest bar.
char* habcalc_chart_svg(const int16_t* numbers, const char* name, int32_t nameLength,
                        const int16_t* baseline, const char* baselineName,
                        int32_t baselineNameLength, double yMaxPercent);

// A slice of the grid is given as the dimension it holds fixed, `fixed` (0 Grav, 1 Temp, 2 Rad;
// clamped to them), and that dimension's value, `value` (clamped to the grid's 1..99): Grav x
// Temp at a Rad value, Grav x Rad at a Temp value, Temp x Rad at a Grav value.

// The map (SVG) of the design's planet values on a slice, captioned with its numbers and `name`
// (may be empty): what `habcalc --map` writes.
char* habcalc_map_svg(const int16_t* numbers, int32_t fixed, int32_t value, const char* name,
                      int32_t nameLength);

// The difference map (SVG) of the design against the baseline on a slice, each captioned with
// its numbers and name: what `habcalc --difference-map` writes.
char* habcalc_difference_map_svg(const int16_t* numbers, const char* name, int32_t nameLength,
                                 const int16_t* baseline, const char* baselineName,
                                 int32_t baselineNameLength, int32_t fixed, int32_t value);

// The chart as the page draws it, the same as habcalc_chart_svg's, as JSON: {"top": the top of
// the share axis in percent, "ticks": [{"share", "label"}], "designs": [the design, then the
// baseline when given: {"caption", "figures" (the legend's), "zeroShare" (the label of the bar of
// value 0), "shares" (per value 0..100, in percent of the grid)}], "barColour",
// "baselineColour", "valueAxis", "shareAxis", "ownScale" (the chart's words)}.
char* habcalc_chart_json(const int16_t* numbers, const char* name, int32_t nameLength,
                         const int16_t* baseline, const char* baselineName,
                         int32_t baselineNameLength, double yMaxPercent);

// The tooltip of the chart's bar of `value` (0..100) at `share` percent of the grid, of the
// baseline when `baseline` is not 0: "value 40: 1.44% of the grid".
char* habcalc_chart_bar_title(int32_t value, double share, int32_t baseline);

// The map as the page draws it, the same as habcalc_map_svg's: writes to `coloursOut` (99 x 99
// bytes) each planet's colour, an index into the legend, row by row from the highest upward value
// (99) down to the lowest, each row from the lowest across value (1) up, and to `bucketsOut`
// (the same, when not null) the bar of the chart each planet counts in (its value, 0 for an
// uninhabitable one); returns its texts and legend as JSON: {"title", "caption", "count",
// "across", "upward" (the dimensions' names), "legend": [{"colour", "label"}]}.
char* habcalc_map_json(const int16_t* numbers, int32_t fixed, int32_t value, const char* name,
                       int32_t nameLength, uint8_t* coloursOut, uint8_t* bucketsOut);

// The difference map as the page draws it, the same as habcalc_difference_map_svg's: the
// colours (indices into its legend, each planet's change against the baseline: gained, better,
// the same, worse, lost, uninhabitable in both) and the design's buckets as habcalc_map_json
// writes them, and as JSON {"title", "caption", "note" (the baseline's line), "across", "upward",
// "legend": [{"colour", "label" (with its count of planets: "gained: 120")}], "counts": [the
// six counts]}.
char* habcalc_difference_map_json(const int16_t* numbers, const char* name, int32_t nameLength,
                                  const int16_t* baseline, const char* baselineName,
                                  int32_t baselineNameLength, int32_t fixed, int32_t value,
                                  uint8_t* coloursOut, uint8_t* bucketsOut);

// How common a planet is, the line a map's explanation adds: "Weight: 90 (Grav 10 x Temp 9 x Rad
// 1) of the grid's 80190000". Each value is clamped to 0..100.
char* habcalc_planet_weight(int32_t grav, int32_t temp, int32_t rad);

// One planet's value with its working, the text `habcalc --planet G T R` prints for the same
// design. Each value is clamped to 0..100.
char* habcalc_explain_planet(const int16_t* numbers, int32_t grav, int32_t temp, int32_t rad);

// Reads an input file's text with the calculator's own reader, starting from the defaults, and
// writes the nine numbers it gives to `numbersOut`: what was read, and the defaults (30 and 70,
// amounts 0) for what could not be. Returns the reader's messages about the text from `source`
// (a file's name; null counts as empty) as the console words them, as a JSON array in the
// console's order: each {"kind": "warning" or "failure", "number": which of
// the nine numbers it concerns (0..8; 9 for a tenth number; for a failure the first number that
// kept its default), "text": the console's line}. "[]" when all nine were read without a word.
char* habcalc_read_input(const char* text, int32_t textLength, const char* source,
                         int16_t* numbersOut);

// One planet's value in a player's words (how far outside which range it lies, when it does), as
// planetValueInWords gives it. Each value is clamped to 0..100.
char* habcalc_planet_in_words(const int16_t* numbers, int32_t grav, int32_t temp, int32_t rad);

// The profile of the nine numbers in words, after `name` (may be empty): "defaults: Grav from 30
// to 70, Temp immune, ..., terraforming Grav 5, Temp off, Rad 0".
char* habcalc_design_in_words(const int16_t* numbers, const char* name, int32_t nameLength);

// The resulting profile of the nine numbers, as six bounds and three amounts: per dimension
// low and high (-1 and -1 when immune, otherwise ordered and capped at 100), then the amounts
// as they are.
void habcalc_profile_of(const int16_t* numbers, int32_t* profileOut);

// What lies around a design. A figure is named by its column in the batch's records
// ("habitable_percent", "tenth_3"); null, or a column no figure has, names the habitable share.

// The figures a design can be weighed by, those with a column, in the records' order, as JSON:
// [{"column", "label" (the console's), "name" (its one name in words: "habitable", "tenth 5 (40%
// to 50%)"), "charted" (whether it is among the key figures, those of the chart's legend),
// "better" ("higher", "lower" or ""), "meaning"}].
char* habcalc_figures_json(void);

// The nine numbers, as JSON: [{"column" ("grav_bound_1"), "meaning" ("Grav lower bound"),
// "lowest", "highest" (the values it can take while it stays a bound or an amount)}].
char* habcalc_numbers_json(void);

// The design's sensitivity in `figure` (raised): each change of one number by -5, -1, +1 and +5,
// each dimension made immune and each amount's terraforming switched, surveyed as a design of its
// own, and the steps worth most and costing least (see explore/sensitivity.h), as JSON:
//
//   {"figure": the figure's column, "value": the design's value (null when not a number),
//    "changes": [one object per change, in the table's order: "changed" and "step" as the records
//    name them, "number" (0..8, the number the change moves; for "immune" the dimension's first
//    bound), "outcome" ("changed", "unchanged" or "impossible"), "partial" (a step stopped at the
//    end of the scale), "numbers" (the nine numbers after the change), "change" (the change in
//    the figure, null when there is none or it is not a number) and "changeText" (the change
//    rounded as the table shows it: "+0.54", "unchanged", "immune", "off")],
//    "worthMost", "costsLeast": the first line of each of the console table's lists of key
//    changes, "Temp range 35:65 to 34:66: +1.08", or what the table says when one is empty}
//
// Numbers have the six significant digits of every printed figure.
char* habcalc_sensitivity_json(const int16_t* numbers, const char* figure);

// The sweep of number `number` (0..8) of the design from `from` to `to` in steps of `step`
// (values kept to what the number can take, a step of at least 1), as a page draws it, the same
// as `habcalc --sweep` surveys it: {"title", "column" (the number's), "current" (the design's
// value of it), "figure" (its column), "top", "ticks": [{"value", "label"}] (the figure's axis),
// "points": [{"value", "figure" (null when not a number), "text" (rounded as the one-line summary
// rounds it), "title" (the tooltip)}]}.
char* habcalc_sweep_json(const int16_t* numbers, int32_t number, int32_t from, int32_t to,
                         int32_t step, const char* figure);

// Several designs are given as `count` designs' nine numbers one after the other in `numbers`
// and, where they have names, the names' bytes one after the other in `names` with each name's
// count of bytes in `nameLengths` (both null: none has a name).

// The designs as a batch file that `habcalc --batch` reads back as the same designs with the
// names habcalc_batch_name gives.
char* habcalc_batch_text(const int16_t* numbers, const char* names, const int32_t* nameLengths,
                         int32_t count);

// A name as a batch file keeps it: control characters as blanks, without the blanks around it,
// and at most habcalc_longest_name bytes, whole UTF-8 characters.
char* habcalc_batch_name(const char* name, int32_t nameLength);

// The most bytes of a name a batch file keeps (249).
int32_t habcalc_longest_name(void);

// Each design's figures, each rounded as the one-line summary rounds it, and with a baseline
// design (`baseline` not null) each one's difference from the baseline's, signed and rounded as
// the one-line summary writes it, with the figure's unit: {"designs": [{"caption" (its numbers, as
// the chart's caption writes them), "figures": {column: text}, "differences": {column: text} (only
// with a baseline)}]}. Writes to `valuesOut` (when not null) each design's figures in the order of
// habcalc_figures_json, one design after the other, for habcalc_best_first.
char* habcalc_shelf_json(const int16_t* numbers, int32_t count, const int16_t* baseline,
                         double* valuesOut);

// Writes to `orderOut` the positions of `count` designs whose values of one figure are `values`,
// best first, as `habcalc --batch --sort` orders them: the largest first, equal values in their
// given order, those that are not a number last.
void habcalc_best_first(const double* values, int32_t count, int32_t* orderOut);

// Reads a batch file's text as `habcalc --batch` reads it, line by line with the calculator's
// own reader, and names its designs as it does: {"designs": [{"line", "name", "numbers"}],
// "messages": [{"kind": "warning" or "skipped", "line", "text": the console's line, its source
// named `source`}]}, each in the console's order.
char* habcalc_read_batch(const char* text, int32_t textLength, const char* source);

// The player's costs and the search for the best design within a budget. A costs text is read
// with the reader of costs files (explore/costs/cost_reader.h); an empty one (null, or a count of 0
// or less) stands for the default costs, those designs/costs.txt writes out. Points are given as
// numbers and taken to the nearest hundredth; a figure is named as above, and raised.

// Reads a costs text: {"read": whether it was read, "budget" (points, null when it sets none or
// was not read), "budgetText" (as a costs file writes it: "180", "12.50"), "messages": [{"kind":
// "warning" or "failure", "line", "text": the command line's words, its source named
// `source`}]}.
char* habcalc_read_costs(const char* text, int32_t textLength, const char* source);

// A file's bytes as the calculator's readers read its text: a UTF-16 file (one that starts with
// its byte order mark) in UTF-8, a UTF-8 byte order mark left out, anything else byte for byte;
// for a file whose text the page keeps and passes on, as it does a costs file.
char* habcalc_file_text(const char* bytes, int32_t length);

// A text from outside (a file's name, an address's field) as the page may show it, as the
// command line shows a name on a terminal: each byte of a control character, and each byte that
// is not part of well-formed UTF-8, as "\xNN".
char* habcalc_shown_text(const char* text, int32_t textLength);

// The values of the search as a person writes them, read as the command line reads the options
// that take them, each as JSON with the command line's message when it cannot be read ("" when
// it was), shown as the command line shows it:
//
//   habcalc_read_budget: as --budget reads it, {"points" (null when not read), "text" (as a
//   costs file writes the points: "170.50"), "message"};
//   habcalc_read_budget_range: "FROM:TO" as --frontier reads it, {"lowest", "highest" (null
//   when not read), "message"};
//   habcalc_read_best_figure: a figure in words or as a column as --best reads it, {"column"
//   (null when not read), "message"}.
char* habcalc_read_budget(const char* text, int32_t textLength);
char* habcalc_read_budget_range(const char* text, int32_t textLength);
char* habcalc_read_best_figure(const char* text, int32_t textLength);

// The planets a player lives on, as the page's field takes them (text crossing with its length),
// as JSON: {"lines": the "live on G T R" statements to add to a costs text, "message": why one
// cannot be read, in the costs reader's words; "" when all can}.
char* habcalc_read_live_on(const char* text, int32_t textLength);

// The design's cost under the costs: {"cost" (points; null when a part is not for sale or the
// costs cannot be read), "costText", "withinLimits" (whether the costs' limits allow it)}.
char* habcalc_design_cost(const int16_t* numbers, const char* costs, int32_t costsLength);

// A search is run in parts on a space prepared once for its costs: the search's library says
// which parts (habcalc_search_parts), each part is a search of that space started, worked on a
// few families at a time (so a caller can show how far it is and stop it between two calls),
// answered and ended, and the parts' answers put together in order are the answer. The answers
// are those of the command line for the same costs, budget and figure.
typedef struct habcalc_search_space habcalc_search_space;
typedef struct habcalc_search habcalc_search;

// The space of every design the costs sell and allow; null when the costs cannot be read. Freed
// with habcalc_free_search, once every search of it has ended.
habcalc_search_space* habcalc_prepare_search(const char* costs, int32_t costsLength);
void habcalc_free_search(habcalc_search_space* space);

// The parts of the search under a costs text (as habcalc_prepare_search takes it) for the best
// design within `budget` points (NaN: the costs' own budget) by `figure`, and of the frontier from
// `lowest` to `highest` points, for `workers` workers, as JSON: {"parts": [{"kind": "best" or
// "frontier", "lowest", "highest" (budgets in hundredths of a point), "continues"}], "budget",
// "budgetText"}: the best design's search first, then the frontier's parts in order (none for a
// figure whose best cannot be proved); {"noBudget": true, "parts": []} when NaN is given and the
// costs set none, {"parts": []} when they cannot be read.
char* habcalc_search_parts(const char* costs, int32_t costsLength, double budget, double lowest,
                           double highest, const char* figure, int32_t workers);

// Starts one part as habcalc_search_parts gives it (`best` 1 for the kind "best"); null when
// there is no room. Ended with habcalc_end_search.
habcalc_search* habcalc_start_search(const habcalc_search_space* space, int32_t best,
                                     double lowestHundredths, double highestHundredths,
                                     int32_t continues, const char* figure);
void habcalc_end_search(habcalc_search* search);

// Works on the search until it is done or about `families` more families of designs have been
// bounded, and says how far it is: {"done", "stage" ("best", "closest", "frontier", "climb" or
// "done"), "text" (what it is doing, as the command line's status line says it), "families"
// (bounded so far), "closestFound"}.
char* habcalc_advance_search(habcalc_search* search, int32_t families);

// The answer of a search that is done, as JSON. For the best design: {"figure", "budget",
// "budgetText", "best": a found design or null when none costs that little, "closest": the found
// designs that come closest below it, dearest first, "proved" (best for certain, not only the
// best found), "provable" (whether the figure's best can be proved), "cheapest" and
// "cheapestText" (the cheapest design's cost, null when the costs sell none), "noDesign" (why
// there is none, in the command line's words; "" when there is one), "families" (how many
// families of designs it bounded)}. For a part of the frontier: {"figure", "provable",
// "designs": [found designs, cheapest first]}. A found design is {"numbers", "cost" (points),
// "hundredths" (the cost in hundredths of a point), "costText", "caption", "figures": {column:
// text} as habcalc_shelf_json gives them, "value" (the figure's value) and "valueText" (in the
// decimals that tell the answer's designs apart)}. The best design's answer also has "meaning"
// (what the answer is, in the words of the line the command line prints under it), and both
// "allAlike" (every design within the highest budget gives the figure alike).
char* habcalc_search_answer(const habcalc_search* search);

// The words of a frontier put together from the parts' answers, known by the figure `figure` of
// its `count` designs, cheapest first (`values`), its highest budget in points and the last
// part's "allAlike" (1 or 0), as JSON: {"texts": each value in the decimals that tell them
// apart, "meaning": what the answer is, as the command line says it under the frontier ("" for
// no designs)}.
char* habcalc_frontier_words(const double* values, int32_t count, const char* figure,
                             double highest, int32_t allAlike);

// The frontier (SVG) of `count` designs (at least one), those habcalc_search_frontier gives for
// `figure` from `lowest` to `highest` points, put together: their nine numbers one after the
// other in `numbers` and their costs in points in `costs`, cheapest first; captioned with the
// costs' name `costsName`: what `habcalc --frontier LOWEST:HIGHEST --svg` writes for the same
// costs and figure. "" for no designs.
char* habcalc_frontier_svg(const int16_t* numbers, const double* costs, int32_t count,
                           double lowest, double highest, const char* figure, const char* costsName,
                           int32_t costsNameLength);

// The calculator's own defaults and limits, so a page need keep no copies of them.

// The nine numbers of the default design: what the calculator surveys without an input file
// (30 and 70 in each dimension, amounts 0), and what habcalc_read_input keeps for the numbers
// it cannot read.
void habcalc_default_numbers(int16_t* numbersOut);

// The first and last Grav, Temp and Rad value of the grid (1 and 99).
int32_t habcalc_grid_first(void);
int32_t habcalc_grid_last(void);

// The top of the 0..100 scale (100): the highest bound, to which higher ones are capped.
int32_t habcalc_scale_max(void);

// The largest of the nine numbers an input file may hold (32767), and so the largest
// terraforming amount.
int32_t habcalc_largest_number(void);

// The Rad value a map shows when none is given (50).
int32_t habcalc_default_map_rad(void);

#ifdef __cplusplus
}
#endif

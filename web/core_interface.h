#pragma once

// The calculator's core as plain C functions, for the design page (compiled to WebAssembly) and
// anything else that cannot call C++.
//
// A design is given as the nine numbers of an input file, in file order: the Grav, Temp and Rad
// bound pairs (either order; a negative bound makes the dimension immune), then the Grav, Temp
// and Rad terraforming amounts (negative: off). `numbers` always points to nine values.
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
// console's heading), "label", "value", "baseline" and "difference" (the texts the console prints
// for each figure, and with a baseline design, `baseline` not null, its texts and the signed
// differences; without one those two are ""), then what the page explains and shows large:
// "about" (the section in words), "meaning" (the figure in words), "better" ("higher", "lower" or
// "" for neither), "keyOrder" (0, 1, 2 for the figures shown large, in that order; -1 for the
// others), "word", "rounded" and
// "roundedBaseline" (as the one-line summary names and rounds them). See render/statistic_rows.h.
char* habcalc_statistics_json(const int16_t* numbers, const int16_t* baseline);

// The histogram chart (SVG) of the design, captioned with its numbers and `name` (may be null
// or empty), with the baseline design drawn too when `baseline` is not null. `yMaxPercent`
// fixes the top of the scale when above 0; otherwise it follows the tallest bar.
char* habcalc_chart_svg(const int16_t* numbers, const char* name, const int16_t* baseline,
                        const char* baselineName, double yMaxPercent);

// The Grav x Temp map (SVG) of the design's planet values at Rad `rad` (clamped to the grid's
// 1..99), captioned with its numbers and `name` (may be null or empty).
char* habcalc_map_svg(const int16_t* numbers, int32_t rad, const char* name);

// The chart as the page draws it, the same as habcalc_chart_svg's, as JSON: {"top": the top of
// the share axis in percent, "ticks": [{"share", "label"}], "designs": [the design, then the
// baseline when given: {"caption", "figures" (the legend's), "zeroShare" (the label of the bar of
// value 0), "shares" (per value 0..100, in percent of the grid)}], "barColour",
// "baselineColour", "valueAxis", "shareAxis", "ownScale" (the chart's words)}.
char* habcalc_chart_json(const int16_t* numbers, const char* name, const int16_t* baseline,
                         const char* baselineName, double yMaxPercent);

// The tooltip of the chart's bar of `value` (0..100) at `share` percent of the grid, of the
// baseline when `baseline` is not 0: "value 40: 1.44% of the grid".
char* habcalc_chart_bar_title(int32_t value, double share, int32_t baseline);

// The map as the page draws it, the same as habcalc_map_svg's: writes to `coloursOut` (99 x 99
// bytes) each planet's colour, an index into the legend, row by row from Temp 99 down to Temp 1,
// each row from Grav 1 to 99, and returns its texts and legend as JSON: {"title", "caption",
// "count", "legend": [{"colour", "label"}]}.
char* habcalc_map_json(const int16_t* numbers, int32_t rad, const char* name, uint8_t* coloursOut);

// One planet's value with its working, the text `habcalc --planet G T R` prints for the same
// design. Each value is clamped to 0..100.
char* habcalc_explain_planet(const int16_t* numbers, int32_t grav, int32_t temp, int32_t rad);

// Reads an input file's text (null counts as empty) with the calculator's own reader, starting
// from the defaults, and writes the nine numbers it gives to `numbersOut`: what was read, and
// the defaults (30 and 70, amounts 0) for what could not be. Returns the reader's messages about
// the text from `source` (a file's name; null counts as empty) as the console words them, as a
// JSON array in the console's order: each {"kind": "warning" or "failure", "number": which of
// the nine numbers it concerns (0..8; 9 for a tenth number; for a failure the first number that
// kept its default), "text": the console's line}. "[]" when all nine were read without a word.
char* habcalc_read_input(const char* text, const char* source, int16_t* numbersOut);

// One planet's value in a player's words (how far outside which range it lies, when it does), as
// planetValueInWords gives it. Each value is clamped to 0..100.
char* habcalc_planet_in_words(const int16_t* numbers, int32_t grav, int32_t temp, int32_t rad);

// The profile of the nine numbers in words, after `name` (may be null or empty): "defaults: Grav
// from 30 to 70, Temp immune, ..., terraforming Grav 5, Temp off, Rad 0".
char* habcalc_design_in_words(const int16_t* numbers, const char* name);

// The resulting profile of the nine numbers, as six bounds and three amounts: per dimension
// low and high (-1 and -1 when immune, otherwise ordered and capped at 100), then the amounts
// as they are.
void habcalc_profile_of(const int16_t* numbers, int32_t* profileOut);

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

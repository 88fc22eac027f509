#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "summary/summary_figure.h"
#include "summary/survey_summary.h"

namespace habcalc {

// The figures of a survey's summary (summary/summary_figure.h), one row each, with all that a text
// needs to show one. Every
// text of the figures takes them from here: the console's summary lines and the page's rows show
// them in console order (see figuresInConsoleOrder); a design's record and its one-line summary
// carry those with a column, in the table's order; the chart's legend shows those charted, by
// their one name (figureWords).

// The part of the console's summary a figure stands in.
enum class FigureSection { kAverages, kBanded, kPercentiles };

// The heading above a part: "Old quorvel style:"; empty for the averages, which open the
// summary without one.
std::string_view sectionHeading(FigureSection section);

// What a part of the summary shows, in a player's words, for those who do not know the
// console's headings.
std::string_view sectionMeaning(FigureSection section);

// How a figure's line on the console reads.
enum class ConsoleLine {
    kLabelFirst,      // "Average: 3.27658%"
    kOnPreviousLine,  // after the previous figure's text and a tab: "Total(habitable): 6883300\t8%"
    kTextFirst,       // "8.58% livable"
    kLabelThenTab,    // "90% to 100%\t32.7658"
};

// The groups of the one-line summary, set apart by "; ": the habitable share and the averages,
// the bands, the deciles. (Figures without a column are in no line; theirs is kHeadline.)
enum class LineGroup { kHeadline, kBandShares, kDecileAverages };

// `decimals` of a figure printed with six significant digits, as formatGeneral does.
inline constexpr int kSignificantDigits = -1;

// The one-line summary and the chart round every figure they show to two decimals.
inline constexpr int kRoundedDecimals = 2;

// The most decimals a list of designs shows a figure in: enough to tell apart any two values of a
// figure, since the finest, the average over habitable planets, are ratios of weights of the
// grid (below 10^8), which differ by more than 10^-16 when they differ.
inline constexpr int kMostDecimals = 17;

// How a figure is written, which figures of one kind share.
struct FigureForm {
    std::string_view unit;         // "%" for a share of the grid, "" for a value or a weight
    std::string_view consoleUnit;  // after the value on the console and the page, where the
                                   // averages carry "%" too
    int decimals;                  // on the console and the page: fixed, or kSignificantDigits
    FigureSection section;
    ConsoleLine consoleLine;
};

struct Figure {
    std::string_view label;   // on the console: "Average(habitable)", "livable"
    std::string_view column;  // in records: "average_habitable"; empty for none
    std::string_view word;    // in the one-line summary; figures in a row with one word are
                              // listed after it once: "tenths 0.00 0.00 ..."
    bool charted;             // whether the charts' legends and the sweep's chart show it
    SummaryFigure id;         // its value, and which way is better
    FigureForm form;
    LineGroup lineGroup;
    // What the figure counts, in a player's words: "the average value of the habitable planets
    // alone", "planets of value 1 to 25"; empty where the section says it all (the deciles).
    std::string (*meaning)();
};

// Every figure: the habitable share, the averages and the habitable weight, the bands (those of
// kBands, in its order), the deciles; in SummaryFigure order.
std::span<const Figure> figureTable();

// The row of a figure.
const Figure& figureRow(SummaryFigure id);

// The figure's value in `summary`, as figureValue(figure.id, summary).
double figureValue(const Figure& figure, const SurveySummary& summary);

// The figures section by section, each section's in table order. Allocates.
std::vector<const Figure*> figuresInConsoleOrder();

// The figures with a column, in table order: those of records and of the one-line summary.
// Allocates.
std::vector<const Figure*> recordedFigures();

// The figures charted, in table order: those the charts show by default. Allocates.
std::vector<const Figure*> chartFigures();

// The figure with the record column `column` ("habitable_percent", "tenth_3"): how a figure is
// named on the command line and by the page. Null when no figure has that column.
const Figure* figureWithColumn(std::string_view column);

// The figure a player names on the command line: by its record column, or by the one-line
// summary's word where that word names it alone ("habitable", "average habitable", "good"; not
// "deciles"). Null when no figure has that name.
const Figure* figureNamed(std::string_view name);

// Every name figureNamed takes: each summary word that names one figure alone, in table order,
// then each column. Allocates.
std::vector<std::string_view> figureNames();

// The figure's one name in a player's words, wherever a text names it alone (the search's and
// the sensitivity's texts, the page's labels and lists): its word ("habitable", "average
// habitable"), or for a tenth "tenth", its place and its label ("tenth 10 (90% to 100%)"); its
// label for a figure without a word ("Total(habitable)"). Allocates.
std::string figureWords(const Figure& figure);

// The share of the grid whose planets a figure averages over when it is an average over a part
// of the grid alone: the habitable share for the average over habitable planets, which rests on
// few planets when that share is small. Null for the others.
const Figure* shareAveragedOver(const Figure& figure);

// The figure a design is judged by when none is named: the habitable share.
const Figure& habitableShareFigure();

// The columns of recordedFigures(), in their order, each after `separator` but the first:
// "habitable_percent, average, ..." for a message, "habitable_percent average ..." for a shell.
// Allocates.
std::string figureColumns(std::string_view separator);

// `value` of `figure` as the console and the page show it: in its decimals, followed by its
// console unit: "3.27658%", "8.58%", "6883300", "NaN%". Allocates.
std::string consoleText(const Figure& figure, double value);

// `value` of `figure` as the one-line summary and the page's key figures show it: rounded to
// kRoundedDecimals, followed by its unit: "8.58%", "3.28". Allocates.
std::string roundedText(const Figure& figure, double value);

// `value` of `figure` rounded to `decimals`, followed by its unit: "59.914%". Allocates.
std::string roundedText(const Figure& figure, double value, int decimals);

// The fewest decimals, kRoundedDecimals at least and kMostDecimals at most, in which any two of
// `values` that differ are written differently (those that are not a number left out), so that
// the rows of a list of designs read apart unless their figures are equal.
int decimalsTellingApart(std::span<const double> values);

// Each of `values` of `figure` as roundedText writes it in the decimals that tell them apart:
// "59.914%", "59.912%", "59.910%". Allocates.
std::vector<std::string> textsTellingApart(const Figure& figure, std::span<const double> values);

// The difference `current` - `baseline` of `figure`, signed as formatSignedFixed signs it, in
// the figure's decimals where they are fixed and in kRoundedDecimals otherwise, followed by its
// unit: "+1.25%", "-0.50", "+0", "+0.00%". Empty when it is not a number. Allocates.
std::string differenceText(const Figure& figure, double current, double baseline);

}  // namespace habcalc

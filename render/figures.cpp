/*
 * Holds the table of the figures taken from a survey summary and the lookups and texts built on
 * it. Each kFigures row describes one figure, and the consoles, charts and records select their
 * rows by a field being filled or a flag being set, so a change to a row shows up in each of them.
 * The selections return pointers into the constant table, which stay valid for the whole run and
 * need no freeing. The values are not stored here: figureValue reads them from a summary by the
 * row's id, and the text functions below format a value by its row's form.
 */
#include "render/figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "render/number_format.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

// Indexed by the numeric value of FigureSection, so the entries must keep that enum's order. The
// empty first one stands for a section without a heading.
constexpr std::array<std::string_view, 3> kSectionHeadings{
    "",
    "Old quorvel style:",
    "Average hab in percentile:",
};

// Same index as kSectionHeadings; a new section needs an entry in both.
constexpr std::array<std::string_view, 3> kSectionMeanings{
    "The grid as a whole and its habitable planets (value 1 or more). The console writes the "
    "averages with a % sign, but they are planet values, from 0 to 100.",
    "The older way of summing up a habitat: the share of the grid in each band of planet value. "
    "Livable counts every habitable planet; the bands below split them by value, from marginal "
    "up to purrfect.",
    "The planets lined up by value, lowest first, and cut into ten tenths of equal weight: each "
    "row is the average value in one tenth of the grid, so 90% to 100% is its best tenth.",
};

// "planets of value 1 to 25", or of one value.
std::string valuesMeaning(std::size_t first, std::size_t last) {
    std::string text = "planets of value ";
    text += std::to_string(first);
    if (last != first) {
        text += " to ";
        text += std::to_string(last);
    }
    return text;
}

// Spans from the first band's lower end to the last band's upper end, which describes all
// habitable planets only while kBands is in rising order without gaps.
std::string livableMeaning() {
    return valuesMeaning(kBands.front().first, kBands.back().last) +
           ": every habitable planet, as a share of the grid";
}

// The band is a template argument so that each instance is a function without parameters, like the
// other meanings, and can stand in a table row.
template <std::size_t Band>
std::string bandMeaning() {
    return valuesMeaning(kBands[Band].first, kBands[Band].last);
}

std::string averageMeaning() {
    return "the average planet value over the whole grid, an uninhabitable planet counting as 0";
}

// Takes the total from kSurveyWeight, so the sentence follows if the grid's weight changes.
std::string weightMeaning() {
    std::string text = "the weight of the habitable planets in the survey, of the grid's ";
    text += std::to_string(kSurveyWeight);
    return text;
}

std::string wholePercentMeaning() {
    return "the habitable share in whole percent, rounded down";
}

std::string averageHabitableMeaning() {
    return "the average value of the habitable planets alone";
}

// For the deciles, which the meaning of their section explains together; the empty text still
// gives their rows a function to call.
std::string noMeaning() {
    return {};
}

// A share of the grid: "8.58% livable".
constexpr FigureForm kShareForm{"%", "%", 2, FigureSection::kBanded, ConsoleLine::kTextFirst};
// An average, which the console marks "%" as well: "Average: 3.27658%".
constexpr FigureForm kAverageForm{"", "%", kSignificantDigits, FigureSection::kAverages,
                                  ConsoleLine::kLabelFirst};
// The habitable weight, whole: "Total(habitable): 6883300".
constexpr FigureForm kWeightForm{"", "", 0, FigureSection::kAverages, ConsoleLine::kLabelFirst};
// That weight in whole percent, after it on its line: "\t8%".
constexpr FigureForm kWholePercentForm{"%", "%", 0, FigureSection::kAverages,
                                       ConsoleLine::kOnPreviousLine};
// The average of a decile: "90% to 100%\t32.7658".
constexpr FigureForm kDecileForm{"", "", kSignificantDigits, FigureSection::kPercentiles,
                                 ConsoleLine::kLabelThenTab};

using enum LineGroup;
using enum SummaryFigure;

// Each row: the console's label, the record's column and the one-line summary's word where the
// figure has them, whether the charts show it, which figure it is, its form, its group in the
// one-line summary and what it means.
constexpr std::array<Figure, kSummaryFigureCount> kFigures{{
    {"livable", "habitable_percent", "habitable", true, kHabitableShare, kShareForm, kHeadline,
     livableMeaning},
    {"Average", "average", "average", true, kAverage, kAverageForm, kHeadline, averageMeaning},
    {"Total(habitable)", "", "", false, kHabitableWeight, kWeightForm, kHeadline, weightMeaning},
    {"Total(habitable) share", "", "", false, kHabitableWholePercent, kWholePercentForm, kHeadline,
     wholePercentMeaning},
    {"Average(habitable)", "average_habitable", "average habitable", true, kAverageHabitable,
     kAverageForm, kHeadline, averageHabitableMeaning},
    {"marginal", "marginal_percent", "marginal", false, kMarginalShare, kShareForm, kBandShares,
     bandMeaning<0>},
    {"useful", "useful_percent", "useful", false, kUsefulShare, kShareForm, kBandShares,
     bandMeaning<1>},
    {"fine", "fine_percent", "fine", false, kFineShare, kShareForm, kBandShares, bandMeaning<2>},
    {"good", "good_percent", "good", false, kGoodShare, kShareForm, kBandShares, bandMeaning<3>},
    {"purrfect :)", "purrfect_percent", "purrfect", false, kPurrfectShare, kShareForm, kBandShares,
     bandMeaning<4>},
    {"0% to 10%", "tenth_1", "tenths", false, kTenth1, kDecileForm, kDecileAverages, noMeaning},
    {"10% to 20%", "tenth_2", "tenths", false, kTenth2, kDecileForm, kDecileAverages, noMeaning},
    {"20% to 30%", "tenth_3", "tenths", false, kTenth3, kDecileForm, kDecileAverages, noMeaning},
    {"30% to 40%", "tenth_4", "tenths", false, kTenth4, kDecileForm, kDecileAverages, noMeaning},
    {"40% to 50%", "tenth_5", "tenths", false, kTenth5, kDecileForm, kDecileAverages, noMeaning},
    {"50% to 60%", "tenth_6", "tenths", false, kTenth6, kDecileForm, kDecileAverages, noMeaning},
    {"60% to 70%", "tenth_7", "tenths", false, kTenth7, kDecileForm, kDecileAverages, noMeaning},
    {"70% to 80%", "tenth_8", "tenths", false, kTenth8, kDecileForm, kDecileAverages, noMeaning},
    {"80% to 90%", "tenth_9", "tenths", false, kTenth9, kDecileForm, kDecileAverages, noMeaning},
    {"90% to 100%", "tenth_10", "tenths", false, kTenth10, kDecileForm, kDecileAverages, noMeaning},
}};

// Evaluated at compile time by the assertions below, so a band or decile added without its row
// stops the build.
constexpr std::size_t countIn(LineGroup group) {
    return static_cast<std::size_t>(
        std::count_if(kFigures.begin(), kFigures.end(),
                      [group](const Figure& f) { return f.lineGroup == group; }));
}

static_assert(countIn(kBandShares) == kBands.size(), "a row for each band of the summary");
static_assert(countIn(kDecileAverages) == kDecileCount, "a row for each decile");
// figureRow looks a row up by its place.
constexpr bool rowsInFigureOrder() {
    for (std::size_t i = 0; i < kFigures.size(); ++i) {
        if (static_cast<std::size_t>(kFigures[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInFigureOrder(), "kFigures lists the figures in SummaryFigure order");

// The figures whose `field` is not empty, in table order.
std::vector<const Figure*> figuresWith(std::string_view Figure::*field) {
    // `field` is a pointer to member, so one loop serves both the label and the column. The order
    // of the table is kept.
    std::vector<const Figure*> figures;
    for (const Figure& figure : kFigures) {
        if (!(figure.*field).empty()) {
            figures.push_back(&figure);
        }
    }
    return figures;
}

// Whether the one-line summary's word of `figure` names no other figure.
bool wordNamesItAlone(const Figure& figure) {
    // The ten deciles share "tenths", so that word fails the count and names none of them; a row
    // without a word fails at once.
    return !figure.word.empty() &&
           std::count_if(kFigures.begin(), kFigures.end(),
                         [&figure](const Figure& other) { return other.word == figure.word; }) == 1;
}

}  // namespace

std::string_view sectionHeading(FigureSection section) {
    return kSectionHeadings[static_cast<std::size_t>(section)];
}

std::string_view sectionMeaning(FigureSection section) {
    return kSectionMeanings[static_cast<std::size_t>(section)];
}

std::span<const Figure> figureTable() {
    return kFigures;
}

// The id is used as an index without a check, which holds because rowsInFigureOrder is asserted
// above. A row inserted out of order fails to compile instead of returning the wrong figure.
const Figure& figureRow(SummaryFigure id) {
    return kFigures[static_cast<std::size_t>(id)];
}

double figureValue(const Figure& figure, const SurveySummary& summary) {
    return figureValue(figure.id, summary);
}

std::vector<const Figure*> figuresInConsoleOrder() {
    std::vector<const Figure*> figures = figuresWith(&Figure::label);
    // Only the section is compared, and the stable sort keeps table order inside each. That
    // matters for the whole-percent row, which is printed on the previous line and so must stay
    // right after the habitable weight. "livable" is first in the table but lands at the head of
    // the banded section, before "marginal".
    std::stable_sort(figures.begin(), figures.end(), [](const Figure* a, const Figure* b) {
        return a->form.section < b->form.section;
    });
    return figures;
}

// The two weight rows have no column and drop out, which leaves 18 figures. Records, the one-line
// summary and figureColumns all take their order from here.
std::vector<const Figure*> recordedFigures() {
    return figuresWith(&Figure::column);
}

std::vector<const Figure*> chartFigures() {
    std::vector<const Figure*> figures;
    for (const Figure& figure : kFigures) {
        if (figure.charted) {
            figures.push_back(&figure);
        }
    }
    return figures;
}

const Figure* figureWithColumn(std::string_view column) {
    const auto found = std::find_if(kFigures.begin(), kFigures.end(), [column](const Figure& f) {
        // Without the test for an empty column, an empty name would match the habitable weight's
        // row.
        return !f.column.empty() && f.column == column;
    });
    return found == kFigures.end() ? nullptr : &*found;
}

// Looks for a word first and for a column second, both by exact match. "fine" is found as a word
// and "tenth_3" as a column, while "tenths" is neither and gives null.
const Figure* figureNamed(std::string_view name) {
    const auto found = std::find_if(kFigures.begin(), kFigures.end(), [name](const Figure& f) {
        return wordNamesItAlone(f) && f.word == name;
    });
    return found == kFigures.end() ? figureWithColumn(name) : &*found;
}

std::vector<std::string_view> figureNames() {
    std::vector<std::string_view> names;
    for (const Figure& figure : kFigures) {
        if (wordNamesItAlone(figure)) {
            names.push_back(figure.word);
        }
    }
    // The columns follow the words because figureNamed accepts them too, and they are the only
    // names by which a single decile can be chosen.
    for (const Figure* figure : recordedFigures()) {
        names.push_back(figure->column);
    }
    return names;
}

std::string figureWords(const Figure& figure) {
    if (figure.lineGroup == LineGroup::kDecileAverages) {
        // The distance from the first decile's id gives the number, so the ten ids must be
        // consecutive: kTenth3 is 2 places on and reads "tenth 3 (20% to 30%)".
        const auto place = static_cast<int>(figure.id) - static_cast<int>(SummaryFigure::kTenth1);
        return joined({"tenth ", std::to_string(place + 1), " (", figure.label, ")"});
    }
    // The two weight figures have no word and fall back to their console label.
    return std::string(figure.word.empty() ? figure.label : figure.word);
}

// Null for every figure but the average of the habitable planets, which is taken over the
// habitable share and not over the whole grid.
const Figure* shareAveragedOver(const Figure& figure) {
    return figure.id == SummaryFigure::kAverageHabitable ? &habitableShareFigure() : nullptr;
}

const Figure& habitableShareFigure() {
    return figureRow(SummaryFigure::kHabitableShare);
}

std::string figureColumns(std::string_view separator) {
    std::string text;
    for (const Figure* figure : recordedFigures()) {
        text += text.empty() ? "" : separator;
        text += figure->column;
    }
    return text;
}

std::string consoleText(const Figure& figure, double value) {
    const FigureForm& form = figure.form;
    // kSignificantDigits is a marker in place of a number of decimals and must not reach
    // formatFixed. The unit is the console's own, which puts "%" after averages where roundedText
    // adds nothing.
    std::string text = form.decimals == kSignificantDigits ? formatGeneral(value)
                                                           : formatFixed(value, form.decimals);
    text += form.consoleUnit;
    return text;
}

std::string roundedText(const Figure& figure, double value) {
    // Ignores the decimals of the figure's form, so even a whole-number figure is written with
    // kRoundedDecimals here.
    return roundedText(figure, value, kRoundedDecimals);
}

std::string roundedText(const Figure& figure, double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    text += figure.form.unit;
    return text;
}

// Finds the fewest decimals, from kRoundedDecimals up to kMostDecimals, at which different values
// get different texts. With 8.581 and 8.584, two decimals give 8.58 twice and three tell them
// apart.
int decimalsTellingApart(std::span<const double> values) {
    std::vector<double> sorted;
    // NaN is left out because it has no place in the order std::sort relies on.
    std::copy_if(values.begin(), values.end(), std::back_inserter(sorted),
                 [](double value) { return !std::isnan(value); });
    std::sort(sorted.begin(), sorted.end());
    // Equal values can't be told apart by any number of decimals, so keeping duplicates would push
    // the search to its limit each time.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // Rounding keeps the order, so values apart from their neighbours are apart from all; but a
    // pair apart in some decimals can meet again in more (0.0496 and 0.0504 are 0.0 and 0.1, then
    // 0.05 and 0.05), so every pair is tried again in each number of decimals.
    const auto apartIn = [&sorted](int decimals) {
        return std::adjacent_find(sorted.begin(), sorted.end(), [decimals](double a, double b) {
                   return formatFixed(a, decimals) == formatFixed(b, decimals);
               }) == sorted.end();
    };
    int decimals = kRoundedDecimals;
    // Stops at kMostDecimals even if two values still read the same, so callers can't count on
    // distinct texts.
    while (decimals < kMostDecimals && !apartIn(decimals)) {
        ++decimals;
    }
    return decimals;
}

std::vector<std::string> textsTellingApart(const Figure& figure, std::span<const double> values) {
    // One number of decimals serves the whole list, so a close pair lengthens every text. The
    // result has one text per value in the given order, including NaN and repeated values.
    const int decimals = decimalsTellingApart(values);
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const double value : values) {
        texts.push_back(roundedText(figure, value, decimals));
    }
    return texts;
}

std::string differenceText(const Figure& figure, double current, double baseline) {
    const double difference = current - baseline;
    // NaN on either side leaves no difference to show, and the caller gets an empty text.
    if (std::isnan(difference)) {
        return {};
    }
    // Figures written in significant digits have no fixed decimals, so they take kRoundedDecimals:
    // averages of 3.27658 and 2.5 give "+0.78". The others keep their own, such as 0 for the
    // weight.
    const int decimals =
        figure.form.decimals == kSignificantDigits ? kRoundedDecimals : figure.form.decimals;
    std::string text = formatSignedFixed(difference, decimals);
    text += figure.form.unit;
    return text;
}

}  // namespace habcalc

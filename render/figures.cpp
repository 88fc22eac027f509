#include "render/figures.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "render/number_format.h"

namespace habcalc {
namespace {

using Value = double (*)(const SurveySummary& summary);

double habitableShare(const SurveySummary& summary) {
    return summary.habitableShare;
}

double gridAverage(const SurveySummary& summary) {
    return summary.average;
}

double habitableWeight(const SurveySummary& summary) {
    return static_cast<double>(summary.habitableWeight);
}

// The console's whole percent: the weight divided in integers, not the rounded share.
double habitableWholePercent(const SurveySummary& summary) {
    return static_cast<double>(summary.habitableWeight / kPercentWeight);
}

double averageHabitable(const SurveySummary& summary) {
    return summary.averageHabitable;
}

template <std::size_t Band>
double bandShare(const SurveySummary& summary) {
    return summary.bandShares[Band];
}

template <std::size_t Decile>
double decileAverage(const SurveySummary& summary) {
    return summary.decileAverages[Decile];
}

constexpr std::array<std::string_view, 3> kSectionHeadings{
    "",
    "Old quorvel style:",
    "Average hab in percentile:",
};

// A share of the grid: "8.58% livable".
constexpr FigureForm kShare{"%", "%", 2, FigureSection::kBanded, ConsoleLine::kTextFirst};
// An average, which the console marks "%" as well: "Average: 3.27658%".
constexpr FigureForm kAverage{"", "%", kSignificantDigits, FigureSection::kAverages,
                              ConsoleLine::kLabelFirst};
// The habitable weight, whole: "Total(habitable): 6883300".
constexpr FigureForm kWeight{"", "", 0, FigureSection::kAverages, ConsoleLine::kLabelFirst};
// That weight in whole percent, after it on its line: "\t8%".
constexpr FigureForm kWholePercent{"%", "%", 0, FigureSection::kAverages,
                                   ConsoleLine::kOnPreviousLine};
// The average of a decile: "90% to 100%\t32.7658".
constexpr FigureForm kDecile{"", "", kSignificantDigits, FigureSection::kPercentiles,
                             ConsoleLine::kLabelThenTab};

using enum LineGroup;

// Each row: the console's label, the record's column, the one-line summary's word and the chart's
// word where the figure has them, how it is computed, its form and its group in the one-line
// summary.
constexpr std::array<Figure, 20> kFigures{{
    {"livable", "habitable_percent", "habitable", "habitable", habitableShare, kShare, kHeadline},
    {"Average", "average", "average", "average", gridAverage, kAverage, kHeadline},
    {"Total(habitable)", "", "", "", habitableWeight, kWeight, kHeadline},
    {"Total(habitable) share", "", "", "", habitableWholePercent, kWholePercent, kHeadline},
    {"Average(habitable)", "average_habitable", "average habitable", "over habitable",
     averageHabitable, kAverage, kHeadline},
    {"marginal", "marginal_percent", "marginal", "", bandShare<0>, kShare, kBandShares},
    {"useful", "useful_percent", "useful", "", bandShare<1>, kShare, kBandShares},
    {"fine", "fine_percent", "fine", "", bandShare<2>, kShare, kBandShares},
    {"good", "good_percent", "good", "", bandShare<3>, kShare, kBandShares},
    {"purrfect :)", "purrfect_percent", "purrfect", "", bandShare<4>, kShare, kBandShares},
    {"0% to 10%", "tenth_1", "deciles", "", decileAverage<0>, kDecile, kDecileAverages},
    {"10% to 20%", "tenth_2", "deciles", "", decileAverage<1>, kDecile, kDecileAverages},
    {"20% to 30%", "tenth_3", "deciles", "", decileAverage<2>, kDecile, kDecileAverages},
    {"30% to 40%", "tenth_4", "deciles", "", decileAverage<3>, kDecile, kDecileAverages},
    {"40% to 50%", "tenth_5", "deciles", "", decileAverage<4>, kDecile, kDecileAverages},
    {"50% to 60%", "tenth_6", "deciles", "", decileAverage<5>, kDecile, kDecileAverages},
    {"60% to 70%", "tenth_7", "deciles", "", decileAverage<6>, kDecile, kDecileAverages},
    {"70% to 80%", "tenth_8", "deciles", "", decileAverage<7>, kDecile, kDecileAverages},
    {"80% to 90%", "tenth_9", "deciles", "", decileAverage<8>, kDecile, kDecileAverages},
    {"90% to 100%", "tenth_10", "deciles", "", decileAverage<9>, kDecile, kDecileAverages},
}};

constexpr std::size_t countIn(LineGroup group) {
    return static_cast<std::size_t>(
        std::count_if(kFigures.begin(), kFigures.end(),
                      [group](const Figure& f) { return f.lineGroup == group; }));
}

static_assert(countIn(kBandShares) == kBands.size(), "a row for each band of the summary");
static_assert(countIn(kDecileAverages) == kDecileCount, "a row for each decile");
static_assert(kFigures.front().value == habitableShare,
              "habitableShareFigure() takes the first row");

}  // namespace

std::string_view sectionHeading(FigureSection section) {
    return kSectionHeadings[static_cast<std::size_t>(section)];
}

std::span<const Figure> figureTable() {
    return kFigures;
}

std::vector<const Figure*> figuresInConsoleOrder() {
    std::vector<const Figure*> figures;
    for (const FigureSection section :
         {FigureSection::kAverages, FigureSection::kBanded, FigureSection::kPercentiles}) {
        for (const Figure& figure : kFigures) {
            if (figure.form.section == section) {
                figures.push_back(&figure);
            }
        }
    }
    return figures;
}

std::vector<const Figure*> recordedFigures() {
    std::vector<const Figure*> figures;
    for (const Figure& figure : kFigures) {
        if (!figure.column.empty()) {
            figures.push_back(&figure);
        }
    }
    return figures;
}

std::vector<const Figure*> chartFigures() {
    std::vector<const Figure*> figures;
    for (const Figure& figure : kFigures) {
        if (!figure.chartWord.empty()) {
            figures.push_back(&figure);
        }
    }
    return figures;
}

const Figure* figureWithColumn(std::string_view column) {
    const auto found = std::find_if(kFigures.begin(), kFigures.end(), [column](const Figure& f) {
        return !f.column.empty() && f.column == column;
    });
    return found == kFigures.end() ? nullptr : &*found;
}

const Figure& habitableShareFigure() {
    return kFigures.front();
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
    std::string text = form.decimals == kSignificantDigits ? formatGeneral(value)
                                                           : formatFixed(value, form.decimals);
    text += form.consoleUnit;
    return text;
}

}  // namespace habcalc

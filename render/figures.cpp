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

double average(const SurveySummary& summary) {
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

constexpr int kBandDecimals = 2;

// A band of kBands, `value` its share.
constexpr Figure band(std::string_view label, std::string_view column, std::string_view word,
                      Value value) {
    return {.label = label,
            .column = column,
            .word = word,
            .chartWord = "",
            .value = value,
            .unit = "%",
            .consoleUnit = "%",
            .decimals = kBandDecimals,
            .section = FigureSection::kBanded,
            .consoleLine = ConsoleLine::kTextFirst,
            .lineGroup = LineGroup::kBandShares};
}

// A decile, `value` its average.
constexpr Figure decile(std::string_view label, std::string_view column, Value value) {
    return {.label = label,
            .column = column,
            .word = "deciles",
            .chartWord = "",
            .value = value,
            .unit = "",
            .consoleUnit = "",
            .decimals = kSignificantDigits,
            .section = FigureSection::kPercentiles,
            .consoleLine = ConsoleLine::kLabelThenTab,
            .lineGroup = LineGroup::kDecileAverages};
}

constexpr std::array kFigures{
    Figure{.label = "livable",
           .column = "habitable_percent",
           .word = "habitable",
           .chartWord = "habitable",
           .value = habitableShare,
           .unit = "%",
           .consoleUnit = "%",
           .decimals = kBandDecimals,
           .section = FigureSection::kBanded,
           .consoleLine = ConsoleLine::kTextFirst,
           .lineGroup = LineGroup::kHeadline},
    Figure{.label = "Average",
           .column = "average",
           .word = "average",
           .chartWord = "average",
           .value = average,
           .unit = "",
           .consoleUnit = "%",
           .decimals = kSignificantDigits,
           .section = FigureSection::kAverages,
           .consoleLine = ConsoleLine::kLabelFirst,
           .lineGroup = LineGroup::kHeadline},
    Figure{.label = "Total(habitable)",
           .column = "",
           .word = "",
           .chartWord = "",
           .value = habitableWeight,
           .unit = "",
           .consoleUnit = "",
           .decimals = 0,
           .section = FigureSection::kAverages,
           .consoleLine = ConsoleLine::kLabelFirst,
           .lineGroup = LineGroup::kHeadline},
    Figure{.label = "Total(habitable) share",
           .column = "",
           .word = "",
           .chartWord = "",
           .value = habitableWholePercent,
           .unit = "%",
           .consoleUnit = "%",
           .decimals = 0,
           .section = FigureSection::kAverages,
           .consoleLine = ConsoleLine::kOnPreviousLine,
           .lineGroup = LineGroup::kHeadline},
    Figure{.label = "Average(habitable)",
           .column = "average_habitable",
           .word = "average habitable",
           .chartWord = "over habitable",
           .value = averageHabitable,
           .unit = "",
           .consoleUnit = "%",
           .decimals = kSignificantDigits,
           .section = FigureSection::kAverages,
           .consoleLine = ConsoleLine::kLabelFirst,
           .lineGroup = LineGroup::kHeadline},
    band("marginal", "marginal_percent", "marginal", bandShare<0>),
    band("useful", "useful_percent", "useful", bandShare<1>),
    band("fine", "fine_percent", "fine", bandShare<2>),
    band("good", "good_percent", "good", bandShare<3>),
    band("purrfect :)", "purrfect_percent", "purrfect", bandShare<4>),
    decile("0% to 10%", "tenth_1", decileAverage<0>),
    decile("10% to 20%", "tenth_2", decileAverage<1>),
    decile("20% to 30%", "tenth_3", decileAverage<2>),
    decile("30% to 40%", "tenth_4", decileAverage<3>),
    decile("40% to 50%", "tenth_5", decileAverage<4>),
    decile("50% to 60%", "tenth_6", decileAverage<5>),
    decile("60% to 70%", "tenth_7", decileAverage<6>),
    decile("70% to 80%", "tenth_8", decileAverage<7>),
    decile("80% to 90%", "tenth_9", decileAverage<8>),
    decile("90% to 100%", "tenth_10", decileAverage<9>),
};

constexpr std::size_t countIn(LineGroup group) {
    return static_cast<std::size_t>(
        std::count_if(kFigures.begin(), kFigures.end(),
                      [group](const Figure& f) { return f.lineGroup == group; }));
}

static_assert(countIn(LineGroup::kBandShares) == kBands.size(),
              "a row for each band of the summary");
static_assert(countIn(LineGroup::kDecileAverages) == kDecileCount, "a row for each decile");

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
            if (figure.section == section) {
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

std::string consoleText(const Figure& figure, double value) {
    std::string text = figure.decimals == kSignificantDigits ? formatGeneral(value)
                                                             : formatFixed(value, figure.decimals);
    text += figure.consoleUnit;
    return text;
}

}  // namespace habcalc

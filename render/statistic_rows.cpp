/*
 * Turns a survey's summary into rows of finished text, one per figure in console order, optionally
 * set against a baseline summary. Values are formatted by consoleText, and the difference is taken
 * from the unrounded values.
 */
#include "render/statistic_rows.h"

#include <cmath>

#include "render/figures.h"
#include "render/number_format.h"

namespace habcalc {
namespace {

// Averages print with six significant digits, so two figures in the tens differ in the fourth
// decimal at the finest.
constexpr int kSignificantDifferenceDecimals = 4;

// A figure printed with significant digits has no fixed number of decimals to reuse, so its form
// holds kSignificantDigits as a marker. A difference of 0.5 then reads +0.5000.
int differenceDecimals(const Figure& figure) {
    return figure.form.decimals == kSignificantDigits ? kSignificantDifferenceDecimals
                                                      : figure.form.decimals;
}

StatisticRow rowOf(const Figure& figure, const SurveySummary& current,
                   const SurveySummary* baseline) {
    const double value = figure.value(current);
    StatisticRow row{sectionHeading(figure.form.section),
                     std::string(figure.label),
                     consoleText(figure, value),
                     {},
                     {}};
    if (baseline == nullptr) {
        // Without a baseline the last two texts stay empty.
        return row;
    }
    const double pinned = figure.value(*baseline);
    row.baseline = consoleText(figure, pinned);
    // When either value is not a number, so is the difference; the row then shows both values and
    // leaves the difference empty.
    if (const double difference = value - pinned; !std::isnan(difference)) {
        row.difference = formatSignedFixed(difference, differenceDecimals(figure));
        row.difference += figure.form.consoleUnit;
    }
    return row;
}

}  // namespace

std::vector<StatisticRow> statisticRows(const SurveySummary& current,
                                        const SurveySummary* baseline) {
    std::vector<StatisticRow> rows;
    for (const Figure* figure : figuresInConsoleOrder()) {
        rows.push_back(rowOf(*figure, current, baseline));
    }
    return rows;
}

}  // namespace habcalc

/*
 * Builds the page's statistics, one row per figure in console order. statisticRows makes each row
 * with rowOf, which adds the baseline's texts and the difference only when there is a baseline.
 */
#include "web/statistic_rows.h"

namespace habcalc {
namespace {

// The place of `figure` among those charted, in table order; -1 when it is not charted.
int keyOrderOf(const Figure& figure) {
    if (!figure.charted) {
        return -1;
    }
    int order = 0;
    for (const Figure& other : figureTable()) {
        // Compares addresses, so `figure` must be an element of figureTable itself and not a copy.
        // If the table starts charted, uncharted, charted, the third figure gets 1.
        if (&other == &figure) {
            break;
        }
        order += other.charted ? 1 : 0;
    }
    return order;
}

StatisticRow rowOf(const Figure& figure, const SurveySummary& current,
                   const SurveySummary* baseline) {
    const double value = figureValue(figure, current);
    // The values go in by position, in the order of StatisticRow's members. The three left empty
    // are baseline, difference and roundedBaseline.
    StatisticRow row{sectionHeading(figure.form.section),
                     std::string(figure.label),
                     consoleText(figure, value),
                     {},
                     {},
                     sectionMeaning(figure.form.section),
                     figure.meaning(),
                     betterWay(figure.id),
                     keyOrderOf(figure),
                     figureWords(figure),
                     roundedText(figure, value),
                     {}};
    if (baseline == nullptr) {
        return row;
    }
    const double pinned = figureValue(figure, *baseline);
    row.baseline = consoleText(figure, pinned);
    row.difference = differenceText(figure, value, pinned);
    row.roundedBaseline = roundedText(figure, pinned);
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

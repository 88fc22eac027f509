#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "summary/survey_summary.h"

namespace habcalc {

// One line of the statistics as the page shows it, beside a pinned baseline. `value` and
// `baseline` are the texts the console prints for the figure (same rounding, same unit);
// `difference` is value minus baseline with its sign as formatSignedFixed writes it ("+1.25%",
// "-3", "+0.00%"), empty when there is no baseline or either value is not a number. `section`
// groups the rows under the console's headings.
struct StatisticRow {
    std::string_view section;
    std::string label;
    std::string value;
    std::string baseline;
    std::string difference;
};

// The averages, the habitable weight and share, the banded summary and the ten decile
// averages, in console order, for `current` and, when not null, `baseline`. Allocates.
std::vector<StatisticRow> statisticRows(const SurveySummary& current,
                                        const SurveySummary* baseline);

}  // namespace habcalc

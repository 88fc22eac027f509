#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/figures.h"
#include "summary/survey_summary.h"

namespace habcalc {

// One line of the statistics as the page shows it, beside a pinned baseline. `label` is the
// console's, which tells the rows apart; the page names the figure by `name`, its one name
// (figureWords: "habitable", "tenth 5 (40% to 50%)"). `value` and `baseline` are the texts the
// console prints for the figure (same rounding, same unit); `difference` is value minus baseline
// as differenceText writes it ("+1.25%", "-3", "+0.40"), empty when there is no baseline or
// either value is not a number. `section` groups the rows under the console's headings, and
// `about` says what the section shows, `meaning` what the figure counts (see figures.h).
// `keyOrder` places the figures the page shows large (those of the chart's legend, in its order:
// 0, 1, 2; -1 for the others), with `rounded` and `roundedBaseline` as the one-line summary
// writes them ("8.58%", "3.28"; the latter empty without a baseline).
struct StatisticRow {
    std::string_view section;
    std::string label;
    std::string value;
    std::string baseline;
    std::string difference;
    std::string_view about;
    std::string meaning;
    Better better;
    int keyOrder;
    std::string name;
    std::string rounded;
    std::string roundedBaseline;
};

// The averages, the habitable weight and share, the banded summary and the ten decile
// averages, in console order, for `current` and, when not null, `baseline`. Allocates.
std::vector<StatisticRow> statisticRows(const SurveySummary& current,
                                        const SurveySummary* baseline);

}  // namespace habcalc

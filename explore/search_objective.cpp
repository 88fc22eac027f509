/*
 * Turns a histogram of planet values into the whole number a search compares. Where the objective
 * adds up over planets, each value's worth is weighted by its count and summed, then the sum is
 * converted; a decile average is read from the decile table instead.
 */
#include "explore/search_objective.h"

#include "summary/survey_summary.h"
#include "survey/grid.h"

namespace habcalc {

bool addsUpOverPlanets(const SearchObjective& objective) {
    return objective.kind != ObjectiveKind::kDecileAverage;
}

// With a parameter of 50, kShareAtLeast gives 0 for value 49 and 1 for 50.
std::int64_t planetWorth(const SearchObjective& objective, std::size_t value) {
    switch (objective.kind) {
        case ObjectiveKind::kHabitableShare:
        case ObjectiveKind::kHabitableWholePercent:
            return value >= 1 ? 1 : 0;
        case ObjectiveKind::kAverage:
            return static_cast<std::int64_t>(value);
        case ObjectiveKind::kShareAtLeast:
            return static_cast<std::int64_t>(value) >= objective.parameter ? 1 : 0;
        case ObjectiveKind::kDecileAverage:
            break;
    }
    return 0;
}

std::int64_t searchScore(const SearchObjective& objective, const HabHistogram& histogram) {
    if (!addsUpOverPlanets(objective)) {
        return decileTable(histogram).sums[static_cast<std::size_t>(objective.parameter)];
    }
    std::int64_t sum = 0;
    for (std::size_t value = 0; value < histogram.size(); ++value) {
        sum += planetWorth(objective, value) * histogram[value];
    }
    return numberOfSum(objective, sum);
}

std::int64_t numberOfSum(const SearchObjective& objective, std::int64_t sum) {
    // Integer division drops the remainder, so convert the full sum, not its parts.
    return objective.kind == ObjectiveKind::kHabitableWholePercent ? sum / kPercentWeight : sum;
}

}  // namespace habcalc

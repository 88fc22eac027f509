/*
 * Reduces a summary to one number where larger is better, negating lowered figures so that a
 * single comparison serves both directions.
 */
#include "explore/objective.h"

#include <cmath>

namespace habcalc {

Objective improving(SummaryFigure figure) {
    return {figure, betterWay(figure) == Better::kLower ? Direction::kLower : Direction::kRaise};
}

double objectiveValue(const Objective& objective, const SurveySummary& summary) {
    return figureValue(objective.figure, summary);
}

double objectiveScore(const Objective& objective, const SurveySummary& summary) {
    const double value = objectiveValue(objective, summary);
    return objective.direction == Direction::kRaise ? value : -value;
}

double objectiveGain(const Objective& objective, double value, double reference) {
    return objective.direction == Direction::kRaise ? value - reference : reference - value;
}

// Two scores that are not numbers tie. A plain a > b would tie them with every number too, which
// breaks the order a sort relies on.
bool ranksBefore(double a, double b) {
    if (std::isnan(b)) {
        return !std::isnan(a);
    }
    return !std::isnan(a) && a > b;
}

}  // namespace habcalc

#pragma once

#include <cstdint>

#include "summary/summary_figure.h"
#include "summary/survey_summary.h"

namespace habcalc {

// What a design is to be made better in: one figure of its summary, and which way. The
// sensitivity's key steps, the order of designs and the search for the best design all weigh
// designs by an objective, so they agree on what "better" means.

enum class Direction : std::uint8_t {
    kRaise,  // a larger value is better
    kLower,  // a smaller value is better
};

struct Objective {
    SummaryFigure figure;
    Direction direction;
};

// The figure raised: how the command line's --sensitivity and --sort and the page weigh designs.
constexpr Objective raising(SummaryFigure figure) {
    return {figure, Direction::kRaise};
}

// The figure made better the way it is better for a habitat (summary/summary_figure.h); a
// figure for which neither way is better is raised.
Objective improving(SummaryFigure figure);

// The objective's figure in `summary`, as it is: NaN for an average over no weight.
double objectiveValue(const Objective& objective, const SurveySummary& summary);

// How good `summary` is under the objective, larger always better: the figure's value when it is
// raised, its negation when it is lowered (both exact). NaN when the value is not a number.
double objectiveScore(const Objective& objective, const SurveySummary& summary);

// How much better a value `value` of the figure is than `reference`, larger always better:
// value - reference when raised, reference - value when lowered. NaN when either is not a number.
double objectiveGain(const Objective& objective, double value, double reference);

// Whether score `a` (objectiveScore) ranks before score `b`: larger first, a score that is not a
// number after every one that is. A strict weak order, so a stable sort by it keeps equals in
// their order.
bool ranksBefore(double a, double b);

}  // namespace habcalc

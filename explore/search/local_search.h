#pragma once

#include <optional>

#include "explore/objective.h"
#include "explore/search/proved_search.h"

namespace habcalc {

// The search for the best design within a budget by any objective of the summary
// (explore/objective.h).
//
// Where the objective raises a figure that can only rise when a planet's value rises (the
// habitable share and weight and its whole percent, the average, the share of value 100 and
// every decile), the answer is searchBest's: proved best. For every other objective (the average
// over habitable planets, the bands but the last, any figure lowered) no such bound holds, and
// the answer is the best a local search found: from the proved best designs for the habitable
// share and for the average, each dimension's setting is changed in turn to the one that does
// best with the other two kept, among the settings a monotone figure would need, until no change
// helps. It is said so, and not proved.

// The objective's exact number when the search can prove its best; none otherwise.
std::optional<ExactFigure> provableFigure(const Objective& objective);

struct ObjectiveSearchResult {
    std::optional<FoundDesign> best;  // its score: the exact number when proved, 0 otherwise
    bool proved;
    SearchCounts counts;
};

ObjectiveSearchResult searchObjective(const SearchSpace& space, const Objective& objective,
                                      Cost budget, const TaskRunner& runner = inTurn());

}  // namespace habcalc

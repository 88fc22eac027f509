#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "explore/objective.h"
#include "explore/search/proved_search.h"
#include "explore/search/search_space.h"

namespace habcalc {

// The best design found for a figure no bound holds for (the average over habitable planets, the
// bands but the last, any figure lowered): from each start, each dimension's setting is changed
// in turn to the one that does best with the other two kept, among the settings a monotone
// figure would need, until no change helps. The answer is the best found, not proved.
struct ClimbResult {
    std::optional<FoundDesign> best;  // its score is 0: the figure is not held exactly
    std::uint64_t designsScored;
};

// Climbs from each of `starts` (designs of the space within `budget`) and gives the best design
// reached, within the budget.
ClimbResult climbFrom(const SearchSpace& space, const Objective& objective, Cost budget,
                      const std::vector<FoundDesign>& starts);

}  // namespace habcalc

#pragma once

#include <vector>

#include "explore/search/proved_search.h"

namespace habcalc {

// The designs that are best for some budget from `lowest` to `highest`: for each such budget,
// the design searchBest gives for it; each once, cheapest first. So no design costs less than
// one of them and comes before it, and each is proved best for its cost as searchBest proves
// it. The first may cost less than `lowest` (it is then the best for `lowest`).
struct FrontierResult {
    std::vector<FoundDesign> designs;
    SearchCounts counts;
};

// The families are worked on with `runner` as searchBest works on them: the same designs with
// every runner.
FrontierResult searchFrontier(const SearchSpace& space, const ExactFigure& objective,
                              Cost lowest, Cost highest, const TaskRunner& runner = inTurn());

}  // namespace habcalc

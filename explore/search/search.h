#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "explore/design.h"
#include "explore/objective.h"
#include "explore/search/proved_search.h"
#include "explore/search/search_space.h"
#include "explore/task_runner.h"

namespace habcalc {

// What the search and the frontier found, as finished results for a front end: each design with
// its cost and its survey, so that every text of it shows the figures its own run prints.

struct CostedDesign {
    SurveyedDesign design;
    Cost cost;
};

// The best design within a budget and the designs that come closest to it (cheaper and worse,
// each the best below the cost of the one before; only where the best is proved, since only
// there is "the best below a cost" known). `best` is none when no design the model allows costs
// that little.
struct BestDesigns {
    std::optional<CostedDesign> best;
    std::vector<CostedDesign> closest;
    bool proved = false;
    SearchCounts counts;
};

// The design a search found as a design of its own: its nine numbers as an input file writes
// them (an immune dimension as -1 -1, terraforming off as -1), named `name`.
Design designOfFound(const FoundDesign& found, std::string name);

// The best design within `budget` by `objective` (searchObjective), then up to `closestCount`
// designs that come closest (searchClosest), each surveyed, all named `name`.
BestDesigns searchBestDesigns(const SearchSpace& space, const Objective& objective, Cost budget,
                              std::size_t closestCount, const std::string& name,
                              const TaskRunner& runner = inTurn());

// The designs best for some budget from `lowest` to `highest` (searchFrontier), cheapest first,
// each surveyed and named `name`. Only for objectives the search can prove (provableFigure);
// none for the others.
std::optional<std::vector<CostedDesign>> frontierDesigns(const SearchSpace& space,
                                                         const Objective& objective, Cost lowest,
                                                         Cost highest, const std::string& name,
                                                         const TaskRunner& runner = inTurn());

// The cost of the cheapest design of the space, or none when it holds none.
std::optional<Cost> cheapestDesignCost(const SearchSpace& space);

}  // namespace habcalc

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "explore/costs/cost_model.h"
#include "explore/search/exact_figure.h"
#include "explore/search/search_space.h"
#include "explore/task_runner.h"
#include "model/habitat_profile.h"

namespace habcalc {

// A design a search found: its profile (an immune dimension as kImmuneRange, terraforming off as
// -1), its cost and its objective's number.
struct FoundDesign {
    HabitatProfile profile;
    Cost cost;
    std::int64_t score;
};

// The order of designs for one objective: the higher number first; of equal numbers the cheaper;
// of equal cost the first by Grav's setting in tiedBefore order (its range centred nearer 50, then
// its numbers smaller), then by Temp's, then by Rad's.
bool comesBefore(const FoundDesign& a, const FoundDesign& b);

// How much a search did: the families of designs it bounded (each one survey of envelopes) and
// the designs it scored one by one.
struct SearchCounts {
    std::uint64_t familiesBounded = 0;
    std::uint64_t designsScored = 0;
};

struct SearchResult {
    std::optional<FoundDesign> best;  // none when no design the model allows costs that little
    SearchCounts counts;
};

// The first design in comesBefore order among all designs the space's model sells and allows
// that cost at most `budget`: proved so, not found by chance.
//
// How: a family of designs (a family of Grav options, one of Temp options, any Rad option) is
// bounded by surveying its envelopes: no member gives any planet a higher level in any dimension
// than the envelope does, the value never falls as a level rises, and the objective never falls
// as values rise; Rad is taken option by option among those that no other affordable one beats.
// Families are split, the most promising first, until the best family left cannot hold a design
// better than the best found, or cheaper at the same number. Options that another option beats
// in cost and outcomes for every such objective were left out before (dimensionOptions), and a
// design of the left-out options is never first in the order.
//
// The families are bounded on `runner`, as many at once as it runs tasks; the design found is the
// same with every runner (the counts grow a little with the runner's width).
SearchResult searchBest(const SearchSpace& space, const ExactFigure& objective, Cost budget,
                        const TaskRunner& runner = inTurn());

// The designs that come closest to the best design within a budget: the best of those that cost
// less than it, then the best of those that cost less than that one, and so on, `count` at most.
// Each is cheaper and worse than the one before it; a design worse than one of them and no
// cheaper is never worth taking, so it is not among them. Each is searchBest's answer for a
// budget one hundredth below the cost of the one before, so each is proved.
struct ClosestDesigns {
    std::vector<FoundDesign> designs;
    SearchCounts counts;
};

ClosestDesigns searchClosest(const SearchSpace& space, const ExactFigure& objective,
                             const FoundDesign& best, std::size_t count,
                             const TaskRunner& runner = inTurn());

}  // namespace habcalc

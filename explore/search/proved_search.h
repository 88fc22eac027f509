#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "explore/costs/cost_model.h"
#include "explore/search/exact_figure.h"
#include "explore/search/search_space.h"
#include "explore/task_runner.h"
#include "model/habitat_profile.h"

namespace habcalc {

// The engine of the search for the best design: the staircase of best designs, proved.
//
// For a figure held exactly (ExactFigure) the designs a player's costs allow have, for every
// budget, a first design in comesBefore order among those within it. As the budget rises these
// first designs form a staircase: each step costs more and comes before every cheaper one. The
// best design within a budget is the step at or below it; the designs that come closest below it
// are the steps below that one; the frontier of a range of budgets is the steps within it. All
// three are answered here, by one branch and bound over families of designs.

// A design a search found: its profile (an immune dimension as kImmuneRange, terraforming off as
// -1), its cost and its figure's exact number.
struct FoundDesign {
    HabitatProfile profile;
    Cost cost;
    std::int64_t score;
};

// The order of designs for one figure: the higher number first; of equal numbers the cheaper; of
// equal cost the first by Grav's setting in tiedBefore order (its range centred nearer 50, then
// its numbers smaller), then by Temp's, then by Rad's.
bool comesBefore(const FoundDesign& a, const FoundDesign& b);

// How much a search did: the families of designs it bounded (each one survey of envelopes) and
// the designs it scored one by one.
struct SearchCounts {
    std::uint64_t familiesBounded = 0;
    std::uint64_t designsScored = 0;
};

// What a search is asked: the steps within `highest` that cost more than `lowest`, and below
// those the `stepsAtLowest` dearest steps within `lowest` (the first of them the best design
// within `lowest`). The frontier from `lowest` to `highest` asks one step at `lowest`; the best
// design within a budget and the designs that come closest below it ask that budget as both
// ends and the steps they want. A lowest budget above the highest stands for the highest.
struct StaircaseQuestion {
    Cost lowest;
    Cost highest;
    std::size_t stepsAtLowest;
};

// How far a search has come. The steps are proved window by window of budgets, from the highest
// down: the first window is the question's range, each later one reaches further below for the
// steps still wanted at the lowest budget.
struct SearchProgress {
    std::size_t windowsProved;
    std::size_t stepsProved;  // of those wanted at the lowest budget
    std::size_t stepsWanted;
    std::uint64_t familiesBounded;
    std::size_t familiesWaiting;  // in the present window, to be bounded or split
};

// A search that can be worked on in parts, so that a caller can show its progress and stop it
// between them. Bounds learnt in one window of budgets are kept for the next, and every design
// found is held to every window, so the windows share their work.
//
// Families are bounded on `runner`, as many at once as it runs tasks; the designs found are the
// same with every runner (the counts grow a little with the runner's width).
class ProvedSearch {
  public:
    ProvedSearch(const SearchSpace& space, const ExactFigure& figure,
                 const StaircaseQuestion& question, const TaskRunner& runner = inTurn());
    ~ProvedSearch();
    ProvedSearch(const ProvedSearch&) = delete;
    ProvedSearch& operator=(const ProvedSearch&) = delete;

    // Works on until the answer is proved or about `families` more families have been bounded
    // (at least one batch). Returns whether the answer is proved.
    bool advance(std::uint64_t families);

    bool done() const;
    SearchProgress progress() const;
    SearchCounts counts() const;

    // The answer once done, cheapest first: the steps the question asks for, each proved the
    // first design within its own cost (and the cheapest the first within the lowest budget
    // when it costs less). Empty when no design costs as little as the highest budget.
    std::vector<FoundDesign> designs() const;

  private:
    class Work;
    std::unique_ptr<Work> work_;
};

// The whole search at once.
struct StaircaseResult {
    std::vector<FoundDesign> designs;
    SearchCounts counts;
};

StaircaseResult searchStaircase(const SearchSpace& space, const ExactFigure& figure,
                                const StaircaseQuestion& question,
                                const TaskRunner& runner = inTurn());

// The first design in comesBefore order among all designs the space's model sells and allows
// that cost at most `budget`: proved so, not found by chance. None when no design costs that
// little.
struct SearchResult {
    std::optional<FoundDesign> best;
    SearchCounts counts;
};

SearchResult searchBest(const SearchSpace& space, const ExactFigure& figure, Cost budget,
                        const TaskRunner& runner = inTurn());

// The frontier from `lowest` to `highest`: for every budget of the range the best design within
// it, each once, cheapest first. The first may cost less than `lowest` (it is then the best
// within `lowest`).
StaircaseResult searchFrontier(const SearchSpace& space, const ExactFigure& figure, Cost lowest,
                               Cost highest, const TaskRunner& runner = inTurn());

}  // namespace habcalc

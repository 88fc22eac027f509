#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "explore/design.h"
#include "explore/objective.h"
#include "explore/search/proved_search.h"
#include "explore/search/search_space.h"
#include "explore/task_runner.h"

namespace habcalc {

// The one door to the search for the best design: every front end asks its questions here, the
// command line at once on its threads, the page in parts on its workers, and gets the same
// answers.
//
// Two questions: the best design within a budget with the designs that come closest below it,
// and the frontier, the best design of every budget of a range. For the figures held exactly
// (provableFigure) both are proved, by one pass of the engine (explore/search/proved_search.h):
// the closest designs are the steps of the staircase below the best. For the other figures the
// best is the best that a climb from the proved best designs for the habitable share and the
// average found (explore/search/local_search.h), with no closest designs and no frontier.

// How many designs an answer lists below the best.
inline constexpr std::size_t kClosestCount = 5;

enum class SearchKind : std::uint8_t {
    kBest,      // the best design within `highest`, and the designs closest below it
    kFrontier,  // the best design of every budget from `lowest` to `highest`
};

struct SearchAsk {
    SearchKind kind;
    Objective objective;
    Cost lowest;   // the frontier's; the budget for the best
    Cost highest;  // the budget
    // A part of a frontier cut into parts that follows the one before: it leaves out the design
    // cheaper than its lowest budget, the last of the part before, so the parts' answers put
    // together in order are the frontier of their whole range.
    bool continues = false;
};

// The best design within `budget`.
SearchAsk bestAsk(const Objective& objective, Cost budget);

// The frontier from `lowest` to `highest`.
SearchAsk frontierAsk(const Objective& objective, Cost lowest, Cost highest);

// What a search is doing, for a front end to show while it works.
enum class SearchStage : std::uint8_t {
    kBest,        // proving the best design, and the designs closest below it as far as it reaches
    kClosest,     // proving the closest designs that lie below what the first pass reached
    kFrontier,    // proving the best design of every budget of the range
    kClimbStart,  // proving the best designs to climb from (a figure no bound holds for)
    kDone,
};

struct SearchStatus {
    SearchStage stage;
    std::size_t closestFound;  // in kClosest, of kClosestCount
    std::uint64_t familiesBounded;
    std::size_t familiesWaiting;
};

// A design the search found, with its cost and its survey, so that every text of it shows the
// figures its own run prints.
struct CostedDesign {
    SurveyedDesign design;
    Cost cost;
};

// What a search answers: for kBest the best design first, then the closest below it, dearest
// first; for kFrontier the frontier, cheapest first. Empty when no design costs as little as the
// highest budget. `proved`: each design is proved the first within its cost (only the best found,
// for a figure no bound holds for); `provable`: whether the figure's best can be proved;
// `allAlike`: proved, and every design within the highest budget gives the figure alike, since
// the best gives the lowest it can be (its exact number 0, which no design goes below), so the
// answer's dearest design is the cheapest of all.
struct SearchAnswer {
    std::vector<CostedDesign> designs;
    bool proved = false;
    bool provable = false;
    bool allAlike = false;
    SearchCounts counts;
};

// A search worked on in parts, so that its caller can show how far it is and stop it between
// them.
class DesignSearch {
  public:
    DesignSearch(const SearchSpace& space, const SearchAsk& ask,
                 const TaskRunner& runner = inTurn());
    ~DesignSearch();
    DesignSearch(const DesignSearch&) = delete;
    DesignSearch& operator=(const DesignSearch&) = delete;

    // Works on until done or about `families` more families have been bounded. Returns whether
    // it is done.
    bool advance(std::uint64_t families);

    SearchStatus status() const;

    // Once done: the designs found, each surveyed and named `name`.
    SearchAnswer answer(const std::string& name) const;

  private:
    class Work;
    std::unique_ptr<Work> work_;
};

// The whole search at once, on `runner`.
SearchAnswer searchDesigns(const SearchSpace& space, const SearchAsk& ask, const std::string& name,
                           const TaskRunner& runner = inTurn());

// The parts a front end with `workers` workers cuts a search into: the best design's search
// whole, then the frontier in as many parts as keep the workers busy, each a range of whole
// hundredths, in order; their answers put together in order are the frontier of the whole range.
std::vector<SearchAsk> searchParts(const Objective& objective, Cost budget, Cost lowest,
                                   Cost highest, std::size_t workers);

// The design a search found as a design of its own: its nine numbers as an input file writes
// them (an immune dimension as -1 -1, terraforming off as -1), named `name`.
Design designOfFound(const FoundDesign& found, std::string name);

// The cost of the cheapest design of the space, or none when it holds none.
std::optional<Cost> cheapestDesignCost(const SearchSpace& space);

}  // namespace habcalc

/*
 * Answers a search by running proved searches one after another and turning the designs found into
 * named, surveyed ones. A figure with a bound takes one proved search; for another figure, the
 * best takes one per climb start and then a climb from what they found. A caller repeats advance
 * until it returns true and then reads the answer, with status open to it in between. At most one
 * proved search is held at a time, and the counts of those dropped are kept apart so that totals
 * span the stages. A range of budgets can also be cut into consecutive asks whose answers join up.
 */
#include "explore/search/search.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "explore/search/exact_figure.h"
#include "explore/search/local_search.h"

namespace habcalc {
namespace {

constexpr std::uint64_t kAllFamilies = std::numeric_limits<std::uint64_t>::max();

// The figures whose proved best designs a climb starts from.
constexpr ExactFigure kClimbStarts[] = {{ExactFigureKind::kHabitableShare, 0},
                                        {ExactFigureKind::kAverage, 0}};

void addCounts(SearchCounts& total, const SearchCounts& more) {
    total.familiesBounded += more.familiesBounded;
    total.designsScored += more.designsScored;
}

}  // namespace

// A search in stages: one proved search for a provable figure; for another, a proved search for
// each start of the climb, then the climb.
class DesignSearch::Work {
  public:
    // The frontier of a figure without a bound starts nothing: proved_ stays null, so done() holds
    // at once and the answer has no designs.
    Work(const SearchSpace& space, const SearchAsk& ask, const TaskRunner& runner)
        : space_(space), ask_(ask), runner_(runner), provable_(provableFigure(ask.objective)) {
        if (provable_) {
            // The best design is itself a step, so it is asked for on top of the closest: 1 + 5 =
            // 6. A frontier asks one step at its lowest budget, since the range supplies the
            // others.
            const std::size_t steps = ask.kind == SearchKind::kBest ? 1 + kClosestCount : 1;
            proved_ = std::make_unique<ProvedSearch>(
                space, *provable_, StaircaseQuestion{ask.lowest, ask.highest, steps}, runner);
        } else if (ask.kind == SearchKind::kBest) {
            startClimb();
        }
    }

    // Works on one stage per call at most: when a climb start is proved, the next is only set up
    // here and gets its families from the next call. The climb itself is not divided and runs to
    // its end inside the call that proves the last start.
    bool advance(std::uint64_t families) {
        if (proved_ && !proved_->advance(families)) {
            return false;
        }
        if (!provable_ && proved_) {
            // Designs and counts are taken before the reset, which destroys the search that holds
            // them.
            climbed_.push_back(proved_->designs());
            addCounts(counts_, proved_->counts());
            proved_.reset();
            startClimb();
        }
        return done();
    }

    // Null means that no proved search remains: the climb has run, or there was nothing to start.
    // A provable figure's search is kept after it ends, because answer() reads its designs.
    bool done() const { return proved_ == nullptr || proved_->done(); }

    SearchStatus status() const {
        if (done()) {
            return {SearchStage::kDone, 0, counts().familiesBounded, 0};
        }
        const SearchProgress progress = proved_->progress();
        SearchStatus status{SearchStage::kFrontier, 0, counts().familiesBounded,
                            progress.familiesWaiting};
        // This test comes first because the climb's proved searches also belong to a kBest ask and
        // would otherwise be shown as its stages.
        if (!provable_) {
            status.stage = SearchStage::kClimbStart;
        } else if (ask_.kind == SearchKind::kBest && progress.windowsProved > 0) {
            status.stage = SearchStage::kClosest;
            status.closestFound = progress.stepsProved - 1;
        } else if (ask_.kind == SearchKind::kBest) {
            status.stage = SearchStage::kBest;
        }
        return status;
    }

    SearchAnswer answer(const std::string& name) const {
        SearchAnswer answer{{}, provable_.has_value(), provable_.has_value(), false, counts()};
        std::vector<FoundDesign> found;
        // The figure is tested as well as proved_, so that a climb start's designs are not given
        // out as the answer.
        if (provable_ && proved_) {
            found = proved_->designs();
            // The staircase's last step is the best within the highest budget.
            answer.allAlike = !found.empty() && found.back().score == 0;
            // The dearest design was read from the back above, so the order may change only now.
            if (ask_.kind == SearchKind::kBest) {
                std::reverse(found.begin(), found.end());  // the best first
            } else if (ask_.continues && !found.empty() && found.front().cost < ask_.lowest) {
                // With parts 1000 to 1999 and 2000 to 2999, the second may begin with a design of
                // cost 1950 that is still the best at 2000; the first part has already listed it.
                found.erase(found.begin());
            }
        } else if (climbResult_.best) {
            found.push_back(*climbResult_.best);
        }
        answer.designs = surveyedFound(found, name);
        return answer;
    }

  private:
    // A stage enters counts_ just as its search is dropped, so the search still held can be added
    // without counting it twice.
    SearchCounts counts() const {
        SearchCounts total = counts_;
        if (proved_) {
            addCounts(total, proved_->counts());
        }
        return total;
    }

    // The next start's proved search, or the climb once every start is proved.
    void startClimb() {
        // climbed_ gains one list per proved start, even an empty one when no design is within the
        // budget, so its length is the index of the next start.
        const std::size_t next = climbed_.size();
        if (next < std::size(kClimbStarts)) {
            proved_ = std::make_unique<ProvedSearch>(
                space_, kClimbStarts[next], StaircaseQuestion{ask_.highest, ask_.highest, 1},
                runner_);
            return;
        }
        std::vector<FoundDesign> starts;
        for (const std::vector<FoundDesign>& best : climbed_) {
            starts.insert(starts.end(), best.begin(), best.end());
        }
        climbResult_ = climbFrom(space_, ask_.objective, ask_.highest, starts);
        counts_.designsScored += climbResult_.designsScored;
    }

    // Pairs surveys with costs by position, so it needs surveyDesigns to return them in the order
    // given.
    std::vector<CostedDesign> surveyedFound(const std::vector<FoundDesign>& found,
                                            const std::string& name) const {
        std::vector<Design> designs;
        designs.reserve(found.size());
        for (const FoundDesign& design : found) {
            designs.push_back(designOfFound(design, name));
        }
        std::vector<SurveyedDesign> surveyed = surveyDesigns(std::move(designs), runner_);
        std::vector<CostedDesign> costed;
        costed.reserve(found.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            costed.push_back({std::move(surveyed[i]), found[i].cost});
        }
        return costed;
    }

    // Held by reference, so the caller's space must outlive the search; the ask and the runner are
    // members of its own.
    const SearchSpace& space_;
    SearchAsk ask_;
    TaskRunner runner_;
    std::optional<ExactFigure> provable_;
    std::unique_ptr<ProvedSearch> proved_;
    std::vector<std::vector<FoundDesign>> climbed_;  // the proved best of each start so far
    ClimbResult climbResult_{std::nullopt, 0};
    SearchCounts counts_;  // of the stages done
};

// Both ends are the budget, so the closest designs come from the steps asked for below it, not
// from the range.
SearchAsk bestAsk(const Objective& objective, Cost budget) {
    return {SearchKind::kBest, objective, budget, budget};
}

SearchAsk frontierAsk(const Objective& objective, Cost lowest, Cost highest) {
    return {SearchKind::kFrontier, objective, lowest, highest};
}

DesignSearch::DesignSearch(const SearchSpace& space, const SearchAsk& ask, const TaskRunner& runner)
    : work_(std::make_unique<Work>(space, ask, runner)) {}

DesignSearch::~DesignSearch() = default;

bool DesignSearch::advance(std::uint64_t families) {
    return work_->advance(families);
}

SearchStatus DesignSearch::status() const {
    return work_->status();
}

SearchAnswer DesignSearch::answer(const std::string& name) const {
    return work_->answer(name);
}

SearchAnswer searchDesigns(const SearchSpace& space, const SearchAsk& ask, const std::string& name,
                           const TaskRunner& runner) {
    DesignSearch search(space, ask, runner);
    // A climb needs a call for each start, however large the allowance, hence the loop.
    while (!search.advance(kAllFamilies)) {
    }
    return search.answer(name);
}

std::vector<SearchAsk> searchParts(const Objective& objective, Cost budget, Cost lowest,
                                   Cost highest, std::size_t workers) {
    std::vector<SearchAsk> parts{bestAsk(objective, budget)};
    if (!provableFigure(objective)) {
        return parts;
    }
    // A part for each worker, so they end together as far as their ranges are alike. A
    // frontier cut into more parts than there are workers only does the work of their edges
    // twice.
    const Cost low = heldBudget(std::min(lowest, highest));
    // Both ends count, so a lowest budget above the highest, brought down to it, gives a width of
    // 1.
    const Cost width = heldBudget(highest) - low + 1;
    const auto count = static_cast<Cost>(std::clamp<std::size_t>(workers, 1, 64));
    // Never more slices than budgets, so no slice is empty.
    const Cost slices = std::min(count, width);
    // Each slice ends one below the start of the next, both from the same rounded cut, so there is
    // no gap or overlap: 1000 to 1999 in 3 slices gives 1000 to 1332, 1333 to 1665 and 1666 to
    // 1999.
    for (Cost k = 0; k < slices; ++k) {
        SearchAsk part =
            frontierAsk(objective, low + k * width / slices, low + (k + 1) * width / slices - 1);
        part.continues = k > 0;
        parts.push_back(part);
    }
    return parts;
}

Design designOfFound(const FoundDesign& found, std::string name) {
    return {std::move(name), numbersOfProfile(found.profile)};
}

// Options of the dimensions combine freely and their costs add up, so the cheapest of each make
// the cheapest design; one empty dimension means there is no design.
std::optional<Cost> cheapestDesignCost(const SearchSpace& space) {
    Cost total = 0;
    for (const std::vector<DimensionOption>& options : space.options) {
        if (options.empty()) {
            return std::nullopt;
        }
        total += options.front().cost;  // cheapest first
    }
    return total;
}

}  // namespace habcalc

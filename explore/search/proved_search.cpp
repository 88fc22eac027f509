#include "explore/search/proved_search.h"

#include <algorithm>
#include <array>
#include <limits>
#include <queue>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "explore/search/family_bound.h"
#include "explore/search/level_survey.h"

namespace habcalc {
namespace {

constexpr std::int64_t kNoBound = std::numeric_limits<std::int64_t>::max();

// The best designs found for every budget: by increasing cost, each coming before every cheaper
// one (so each has a higher number than the one before it).
class Staircase {
  public:
    // The first design found among those costing at most `budget`, or null.
    const FoundDesign* bestWithin(Cost budget) const {
        const auto after = stepsAfter(budget);
        return after == steps_.begin() ? nullptr : &*(after - 1);
    }

    void offer(const FoundDesign& design) {
        const FoundDesign* before = bestWithin(design.cost);
        if (before != nullptr && !comesBefore(design, *before)) {
            return;
        }
        auto at =
            std::lower_bound(steps_.begin(), steps_.end(), design.cost,
                             [](const FoundDesign& step, Cost cost) { return step.cost < cost; });
        auto beaten = at;
        while (beaten != steps_.end() && comesBefore(design, *beaten)) {
            ++beaten;
        }
        at = steps_.erase(at, beaten);
        steps_.insert(at, design);
    }

    // The steps costing at most `budget`, dearest first, `count` at most.
    std::vector<FoundDesign> dearestWithin(Cost budget, std::size_t count) const {
        std::vector<FoundDesign> dearest;
        for (auto at = stepsAfter(budget); at != steps_.begin() && dearest.size() < count;) {
            dearest.push_back(*--at);
        }
        return dearest;
    }

    const std::vector<FoundDesign>& steps() const { return steps_; }

  private:
    // The first step that costs more than `budget`.
    std::vector<FoundDesign>::const_iterator stepsAfter(Cost budget) const {
        return std::upper_bound(steps_.begin(), steps_.end(), budget,
                                [](Cost b, const FoundDesign& step) { return b < step.cost; });
    }

    std::vector<FoundDesign> steps_;
};

// A bound on what the designs of a family can score that can take the `radCount` cheapest Rad
// options at most (those costing at most some budget): one survey of the envelopes of the
// family's Grav and Temp options within the highest budget against those Rad options. These
// envelopes cover every option a cheaper design of the family can have, so the bound holds for
// any budget, and a family's bounds for many budgets are worked out on one set of envelopes.
struct RadBound {
    std::size_t radCount;
    std::int64_t bound;
};

// No design of a family costing at most `cost` scores more than `bound`. What holds for a family
// holds for its halves, so the halves start from what their family learnt.
struct CostBound {
    Cost cost;
    std::int64_t bound;
};

// Bounds by increasing cost, each lower than every dearer one (a cheaper one that is no lower
// says less, and is dropped), so the first at or above a cost is the lowest that holds there.
using CostBounds = std::vector<CostBound>;

void addBound(CostBounds& bounds, const CostBound& added) {
    const auto at = std::lower_bound(bounds.begin(), bounds.end(), added.cost,
                                     [](const CostBound& b, Cost cost) { return b.cost < cost; });
    if (at != bounds.end() && at->bound <= added.bound) {
        return;
    }
    auto from = at;
    while (from != bounds.begin() && (from - 1)->bound >= added.bound) {
        --from;
    }
    bounds.insert(bounds.erase(from, at), added);
}

// The lowest known bound on the designs costing at most `cost`; kNoBound when none is known.
std::int64_t knownWithin(const CostBounds& known, Cost cost) {
    const auto at = std::lower_bound(known.begin(), known.end(), cost,
                                     [](const CostBound& b, Cost c) { return b.cost < c; });
    return at == known.end() ? kNoBound : at->bound;
}

struct Family {
    std::int64_t promise;  // the most it can reach as far as is known before it is bounded
    RadBound reach;        // within the highest budget, once it is bounded
    Cost cheapest;
    std::uint32_t grav;
    std::uint32_t temp;
    CostBounds known;  // learnt of it and of its ancestors; its reach among them once bounded
};

// A family to be bounded, with what its parent learnt of it.
struct Split {
    FamilyPair pair;
    CostBounds known;
};

// The family that can reach the higher number within the whole window first, as far as is known
// before it is bounded.
bool lessPromising(const Family& a, const Family& b) {
    return std::tuple(a.promise, -a.cheapest, -std::int64_t{a.grav}, -std::int64_t{a.temp}) <
           std::tuple(b.promise, -b.cheapest, -std::int64_t{b.grav}, -std::int64_t{b.temp});
}

std::uint64_t keyOf(const FamilyPair& pair) {
    return (std::uint64_t{pair[0]} << 32) | pair[1];
}

}  // namespace

// The branch and bound over one window of budgets at a time. A family of designs (a family of
// Grav options, one of Temp options, any Rad option) is left out when every design of it is
// beaten within the window by a design found: one that costs no more and scores more, or scores
// as much and costs less. Otherwise it is split in two, the most promising first, down to one
// Grav and one Temp option, whose designs are scored one by one.
class ProvedSearch::Work {
  public:
    Work(const SearchSpace& space, const ExactFigure& figure, const StaircaseQuestion& question,
         const TaskRunner& runner)
        : space_(space),
          runner_(runner),
          bounders_(runner.width, FamilyBounder(figure)),
          askedHighest_(heldBudget(question.highest)),
          askedLowest_(std::min(heldBudget(question.lowest), askedHighest_)),
          wanted_(std::max<std::size_t>(question.stepsAtLowest, 1)) {
        openWindow(firstLowest(), askedHighest_);
    }

    bool advance(std::uint64_t families) {
        const std::uint64_t bounded = counts_.familiesBounded;
        const std::uint64_t until = families > std::numeric_limits<std::uint64_t>::max() - bounded
                                        ? std::numeric_limits<std::uint64_t>::max()
                                        : bounded + families;
        while (!done_) {
            if (queue_.empty()) {
                closeWindow();
                continue;
            }
            queueAll(splitsOfNext());
            if (counts_.familiesBounded >= until) {
                break;
            }
        }
        return done_;
    }

    bool done() const { return done_; }

    SearchProgress progress() const {
        return {windowsProved_, std::min(provedAtLowest().size(), wanted_), wanted_,
                counts_.familiesBounded, queue_.size()};
    }

    SearchCounts counts() const { return counts_; }

    std::vector<FoundDesign> designs() const {
        std::vector<FoundDesign> designs = provedAtLowest();
        designs.resize(std::min(designs.size(), wanted_));
        std::reverse(designs.begin(), designs.end());
        for (const FoundDesign& step : staircase_.steps()) {
            if (step.cost > askedLowest_ && step.cost <= askedHighest_) {
                designs.push_back(step);
            }
        }
        return designs;
    }

  private:
    using Queue = std::priority_queue<Family, std::vector<Family>, decltype(&lessPromising)>;

    // Where more than one step is wanted at the lowest budget, the first window reaches below it
    // as far as the designs of a dive within it suggest, so that one pass proves them all, as
    // often as not.
    Cost firstLowest() {
        if (wanted_ == 1 || space_.options[kGrav].empty() || space_.options[kTemp].empty()) {
            return askedLowest_;
        }
        lowest_ = askedLowest_;
        highest_ = askedLowest_;
        offerDives();
        const std::vector<FoundDesign> found = staircase_.dearestWithin(askedLowest_, wanted_);
        return found.empty() ? askedLowest_ : found.back().cost;
    }

    void openWindow(Cost lowest, Cost highest) {
        lowest_ = lowest;
        highest_ = highest;
        if (!space_.options[kGrav].empty() && !space_.options[kTemp].empty()) {
            offerDives();
            queueAll({{{0, 0}, {}}});
        }
    }

    // The window is proved: every step within it, and the best design within its lowest budget.
    // Where the question wants more steps at its lowest budget than are proved, the next window
    // reaches below the cheapest of them, as far down as the designs found already suggest.
    void closeWindow() {
        ++windowsProved_;
        provedDown_ = lowest_;
        const std::vector<FoundDesign> proved = provedAtLowest();
        if (proved.size() >= wanted_ || staircase_.bestWithin(lowest_) == nullptr) {
            done_ = true;
            return;
        }
        const Cost highest = proved.back().cost - 1;
        const std::vector<FoundDesign> found =
            staircase_.dearestWithin(highest, wanted_ - proved.size());
        openWindow(found.empty() ? highest : found.back().cost, highest);
    }

    // The proved steps within the question's lowest budget, dearest first: those above the
    // lowest budget of the windows proved, then the best design within it.
    std::vector<FoundDesign> provedAtLowest() const {
        if (!provedDown_) {
            return {};
        }
        std::vector<FoundDesign> proved;
        for (const FoundDesign& step : staircase_.steps()) {
            if (step.cost > *provedDown_ && step.cost <= askedLowest_) {
                proved.push_back(step);
            }
        }
        std::reverse(proved.begin(), proved.end());
        if (const FoundDesign* best = staircase_.bestWithin(*provedDown_)) {
            proved.push_back(*best);
        }
        return proved;
    }

    // Takes the most promising families off the queue and bounds them, as many at once as keep
    // the runner busy; offers the designs of those of one option each that are not beaten
    // everywhere and gives the halves of the others. A family is bounded only now, as late as
    // can be, so that the staircase it is held to is as full as can be.
    std::vector<Split> splitsOfNext() {
        std::vector<Family> taken;
        while (!queue_.empty() && taken.size() < takenAtOnce()) {
            taken.push_back(queue_.top());
            queue_.pop();
        }
        std::vector<bool> beaten(taken.size(), false);
        scoreInPieces(runner_, bounders_, taken.size(), [&](FamilyBounder& bounder, std::size_t i) {
            beaten[i] = beatenEverywhere(bounder, taken[i]);
        });
        counts_.familiesBounded += taken.size();
        std::vector<Split> splits;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            const FamilyPair pair{taken[i].grav, taken[i].temp};
            if (wanted_ > 1) {
                learnt_[keyOf(pair)] = taken[i].known;  // for the windows to come
            }
            if (beaten[i]) {
                continue;
            }
            if (isSingle(space_, pair)) {
                offerDesignsOf(pair);
                continue;
            }
            for (const FamilyPair& half : halvesOf(space_, pair)) {
                splits.push_back({half, taken[i].known});
            }
        }
        return splits;
    }

    // One family at a time on one thread, so that each is held to every design found before it;
    // on more, enough to keep each thread busy for a while.
    std::size_t takenAtOnce() const { return runner_.width == 1 ? 1 : 4 * runner_.width; }

    // Queues the families that have a design within the highest budget and that the best design
    // within their cheapest cost does not beat already, as far as their parents' bounds and the
    // bounds learnt in windows before tell.
    void queueAll(std::vector<Split> splits) {
        for (Split& split : splits) {
            const FamilyPair& pair = split.pair;
            const std::optional<FamilyReach> reach =
                familyReach(space_, pair[0], pair[1], highest_);
            if (!reach) {
                continue;
            }
            if (const auto learnt = learnt_.find(keyOf(pair)); learnt != learnt_.end()) {
                for (const CostBound& bound : learnt->second) {
                    addBound(split.known, bound);
                }
            }
            const std::int64_t promise = knownWithin(split.known, highest_);
            if (!beatenBy(reach->cheapest, promise)) {
                queue_.push({promise,
                             {reach->radCount, promise},
                             reach->cheapest,
                             pair[0],
                             pair[1],
                             std::move(split.known)});
            }
        }
    }

    // Bounds the family within the highest budget.
    void bound(FamilyBounder& bounder, Family& family) const {
        const std::optional<FamilyReach> reach =
            familyReach(space_, family.grav, family.temp, highest_);
        family.reach = {reach->radCount, bounder.boundOf(space_, *reach)};
        addBound(family.known, {highest_, family.reach.bound});
    }

    // Whether every design of the family is beaten by a design found: one that costs no more and
    // scores more, or scores as much and costs less. The designs are taken in stretches of cost
    // over which the best design found stays the same (between the staircase's steps): no design
    // of a stretch can score more than the family's bound within the stretch's dearest cost, and
    // the best found at a stretch's cheapest cost is no worse than at any cheaper stretch's. So a
    // bound within the dearest cost of a stretch settles it and, down from it, every stretch
    // where the best found beats that bound; from the dearest stretch down, each bound is taken
    // where the one before stopped settling. A design cheaper than the lowest budget can be best
    // only for that budget, so it is held to the best within it.
    bool beatenEverywhere(FamilyBounder& bounder, Family& family) const {
        if (beatenBy(family.cheapest, knownWithin(family.known, highest_))) {
            return true;  // by what was learnt of it before, with no survey
        }
        bound(bounder, family);
        if (beatenBy(family.cheapest, family.reach.bound)) {
            return true;
        }
        std::vector<Cost> starts{family.cheapest};
        // The best design within the lowest budget starts a stretch too: a cheaper design of the
        // family must score more than it, a dearer one no more than the lowest budget only as much.
        if (const FoundDesign* atLowest = staircase_.bestWithin(lowest_);
            atLowest != nullptr && atLowest->cost > family.cheapest) {
            starts.push_back(atLowest->cost);
        }
        for (const FoundDesign& step : staircase_.steps()) {
            if (step.cost > std::max(family.cheapest, lowest_) && step.cost <= highest_) {
                starts.push_back(step.cost);
            }
        }
        starts.push_back(highest_ + 1);
        // Stretches 0 .. end - 1 are left. A bound known already is tried before one is worked
        // out.
        std::size_t end = starts.size() - 1;
        while (end > 0) {
            const Cost dearest = starts[end] - 1;
            std::size_t next = settledFrom(starts, end, knownWithin(family.known, dearest));
            if (next == end) {
                const RadBound own = boundWithin(bounder, family, dearest);
                addBound(family.known, {dearestWith(family, own.radCount), own.bound});
                const std::int64_t bound = knownWithin(family.known, dearest);
                next = settledFrom(starts, end, bound);
                if (next == end) {
                    if (!stretchBeaten(bounder, family, starts[end - 1], bound)) {
                        return false;
                    }
                    next = end - 1;
                }
            }
            end = next;
        }
        return true;
    }

    // The first of stretches 0 .. end - 1 from which on each is beaten where `bound` holds.
    std::size_t settledFrom(const std::vector<Cost>& starts, std::size_t end,
                            std::int64_t bound) const {
        return static_cast<std::size_t>(
            std::partition_point(starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(end),
                                 [&](Cost start) { return !beatenBy(start, bound); }) -
            starts.begin());
    }

    // The dearest cost at which the family's designs take `radCount` Rad options at most.
    Cost dearestWith(const Family& family, std::size_t radCount) const {
        if (radCount >= space_.rad.costs.size()) {
            return highest_;
        }
        return std::min(
            highest_, family.cheapest - space_.rad.costs.front() + space_.rad.costs[radCount] - 1);
    }

    // Whether the best design found within `start` beats every design costing `start` or more
    // that scores at most `bound`.
    bool beatenBy(Cost start, std::int64_t bound) const { return bound < settlingBound(start); }

    // The bounds below this one are those beatenBy(start, bound) holds for; -1 when none is.
    std::int64_t settlingBound(Cost start) const {
        const FoundDesign* found = staircase_.bestWithin(std::max(start, lowest_));
        if (found == nullptr) {
            return -1;
        }
        return found->cost < start ? found->score + 1 : found->score;
    }

    // Whether the designs of the stretch from `start` are beaten, `upper` a bound on what they
    // score: where the best found scores only as much and costs `start`, a design of the family of
    // that cost may still come before it, and any dearer one is beaten.
    bool stretchBeaten(FamilyBounder& bounder, const Family& family, Cost start,
                       std::int64_t upper) const {
        if (beatenBy(start, upper)) {
            return true;
        }
        const FoundDesign* found = staircase_.bestWithin(std::max(start, lowest_));
        return found != nullptr && found->score == upper && found->cost == start &&
               boundWithin(bounder, family, start).bound < found->score;
    }

    // How many of the cheapest Rad options a design of the family costing at most `budget` can
    // take.
    std::size_t radCountWithin(const Family& family, Cost budget) const {
        return countWithin(space_.rad.costs, budget - (family.cheapest - space_.rad.costs.front()));
    }

    // The family's bound for its designs costing at most `budget`.
    RadBound boundWithin(FamilyBounder& bounder, const Family& family, Cost budget) const {
        const std::size_t radCount = radCountWithin(family, budget);
        if (radCount == family.reach.radCount) {
            return family.reach;
        }
        std::optional<FamilyReach> reach = familyReach(space_, family.grav, family.temp, highest_);
        reach->radCount = radCount;
        return {radCount, bounder.boundOf(space_, *reach)};
    }

    // Before any family of a window is split: the designs of the families found by following,
    // from the family of every design, the half that can score more within a budget down to one
    // Grav and one Temp option, for budgets spread over the window. Found at little cost and
    // often best or nearly so, they settle many families before these are split; they are
    // offered as any other designs, so they change what is proved of none.
    void offerDives() {
        constexpr Cost kDives = 16;
        const std::optional<FamilyReach> whole = familyReach(space_, 0, 0, highest_);
        if (!whole) {
            return;
        }
        const Cost from = std::max(lowest_, whole->cheapest);
        Cost dived = from - 1;
        for (Cost dive = 1; dive <= kDives; ++dive) {
            const Cost budget = from + (highest_ - from) * dive / kDives;
            if (budget == dived) {
                continue;
            }
            dived = budget;
            if (const std::optional<FamilyPair> pair = diveWithin(budget)) {
                offerDesignsOf(*pair);
            }
        }
    }

    std::optional<FamilyPair> diveWithin(Cost budget) {
        FamilyPair pair{0, 0};
        while (!isSingle(space_, pair)) {
            std::int64_t best = -1;
            for (const FamilyPair& half : halvesOf(space_, pair)) {
                const std::optional<FamilyReach> reach =
                    familyReach(space_, half[0], half[1], budget);
                counts_.familiesBounded += reach ? 1u : 0u;
                const std::int64_t bound = reach ? bounders_[0].boundOf(space_, *reach) : -1;
                if (bound > best) {
                    best = bound;
                    pair = half;
                }
            }
            if (best < 0) {
                return std::nullopt;
            }
        }
        return pair;
    }

    // Every design of one Grav and one Temp option that comes before the cheaper ones of them.
    void offerDesignsOf(const FamilyPair& pair) {
        const DimensionOption& grav =
            space_.options[kGrav][space_.trees[0].order[space_.trees[0].families[pair[0]].first]];
        const DimensionOption& temp =
            space_.options[kTemp][space_.trees[1].order[space_.trees[1].families[pair[1]].first]];
        RadScoreTable& scores = bounders_[0].scorer();
        scores.start(levelPairs(grav.weights, temp.weights));
        const std::size_t radCount =
            countWithin(space_.rad.costs, highest_ - grav.cost - temp.cost);
        std::int64_t best = -1;
        for (const std::uint32_t r : space_.rad.risers) {
            if (r >= radCount) {
                break;
            }
            const DimensionOption& rad = space_.options[kRad][r];
            ++counts_.designsScored;
            const std::int64_t score = scores.score(rad.weights);
            if (score > best) {
                best = score;
                staircase_.offer({{{grav.setting.range, temp.setting.range, rad.setting.range},
                                   {grav.setting.amount, temp.setting.amount, rad.setting.amount}},
                                  grav.cost + temp.cost + rad.cost,
                                  score});
            }
        }
    }

    const SearchSpace& space_;
    TaskRunner runner_;
    std::vector<FamilyBounder> bounders_;
    Cost askedHighest_;
    Cost askedLowest_;
    std::size_t wanted_;
    Cost lowest_ = 0;  // the window being proved
    Cost highest_ = 0;
    Queue queue_{lessPromising};
    Staircase staircase_;
    std::unordered_map<std::uint64_t, CostBounds> learnt_;
    std::optional<Cost> provedDown_;  // the lowest budget of the windows proved
    std::size_t windowsProved_ = 0;
    bool done_ = false;
    SearchCounts counts_;
};

bool comesBefore(const FoundDesign& a, const FoundDesign& b) {
    if (a.score != b.score) {
        return a.score > b.score;
    }
    if (a.cost != b.cost) {
        return a.cost < b.cost;
    }
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        const DimensionSetting first{a.profile.ranges[d], a.profile.terraform[d]};
        const DimensionSetting second{b.profile.ranges[d], b.profile.terraform[d]};
        if (tiedBefore(first, second) || tiedBefore(second, first)) {
            return tiedBefore(first, second);
        }
    }
    return false;
}

ProvedSearch::ProvedSearch(const SearchSpace& space, const ExactFigure& figure,
                           const StaircaseQuestion& question, const TaskRunner& runner)
    : work_(std::make_unique<Work>(space, figure, question, runner)) {}

ProvedSearch::~ProvedSearch() = default;

bool ProvedSearch::advance(std::uint64_t families) {
    return work_->advance(families);
}

bool ProvedSearch::done() const {
    return work_->done();
}

SearchProgress ProvedSearch::progress() const {
    return work_->progress();
}

SearchCounts ProvedSearch::counts() const {
    return work_->counts();
}

std::vector<FoundDesign> ProvedSearch::designs() const {
    return work_->designs();
}

StaircaseResult searchStaircase(const SearchSpace& space, const ExactFigure& figure,
                                const StaircaseQuestion& question, const TaskRunner& runner) {
    ProvedSearch search(space, figure, question, runner);
    search.advance(std::numeric_limits<std::uint64_t>::max());
    return {search.designs(), search.counts()};
}

StaircaseResult searchFrontier(const SearchSpace& space, const ExactFigure& figure, Cost lowest,
                               Cost highest, const TaskRunner& runner) {
    return searchStaircase(space, figure, {lowest, highest, 1}, runner);
}

SearchResult searchBest(const SearchSpace& space, const ExactFigure& figure, Cost budget,
                        const TaskRunner& runner) {
    StaircaseResult found = searchStaircase(space, figure, {budget, budget, 1}, runner);
    if (found.designs.empty()) {
        return {std::nullopt, found.counts};
    }
    return {found.designs.back(), found.counts};
}

}  // namespace habcalc

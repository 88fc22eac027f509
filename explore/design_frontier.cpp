#include "explore/design_frontier.h"

#include <algorithm>
#include <array>
#include <queue>
#include <tuple>

#include "explore/level_survey.h"
#include "explore/rad_scorer.h"

namespace habcalc {
namespace {

// The best designs found for every budget: by increasing cost, each coming before every cheaper
// one (so each has a higher number than the one before it).
class Staircase {
  public:
    // The first design found among those costing at most `budget`, or null.
    const FoundDesign* bestWithin(Cost budget) const {
        const auto after =
            std::upper_bound(steps_.begin(), steps_.end(), budget,
                             [](Cost b, const FoundDesign& step) { return b < step.cost; });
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

    const std::vector<FoundDesign>& steps() const { return steps_; }

  private:
    std::vector<FoundDesign> steps_;
};

// What a family's designs can reach at each cost: the most any of its designs costing at most
// `cost` can score, rising with the cost.
struct ReachStep {
    Cost cost;
    std::int64_t bound;
};

struct Family {
    std::vector<ReachStep> reach;
    std::uint32_t grav;
    std::uint32_t temp;
};

// The family that can reach the higher number within the whole range first.
bool lessPromising(const Family& a, const Family& b) {
    return std::tuple(a.reach.back().bound, -a.reach.front().cost, -std::int64_t{a.grav},
                      -std::int64_t{a.temp}) <
           std::tuple(b.reach.back().bound, -b.reach.front().cost, -std::int64_t{b.grav},
                      -std::int64_t{b.temp});
}

class Frontier {
  public:
    Frontier(const SearchSpace& space, const SearchObjective& objective, Cost lowest, Cost highest,
             const TaskRunner& runner)
        : space_(space),
          lowest_(lowest),
          highest_(highest),
          runner_(runner),
          scorers_(runner.width, RadScorer(objective)) {}

    FrontierResult run() {
        Queue queue(lessPromising);
        if (!space_.options[kGrav].empty() && !space_.options[kTemp].empty()) {
            reachAndQueue({{0, 0}}, queue);
        }
        while (!queue.empty()) {
            reachAndQueue(splitsOfNext(queue), queue);
        }
        return {designsInRange(), counts_};
    }

  private:
    using Queue = std::priority_queue<Family, std::vector<Family>, decltype(&lessPromising)>;

    // Takes the most promising families off the queue, as many as the runner can work out the
    // reach of the halves of at once; offers the designs of those of one option each and gives
    // the halves of the others.
    std::vector<FamilyPair> splitsOfNext(Queue& queue) {
        std::vector<FamilyPair> splits;
        while (!queue.empty() && splits.size() < 8 * runner_.width) {
            const Family family = queue.top();
            queue.pop();
            if (beatenEverywhere(family.reach)) {
                continue;
            }
            if (isSingle(space_, {family.grav, family.temp})) {
                offerDesignsOf(family);
                continue;
            }
            for (const FamilyPair& half : halvesOf(space_, {family.grav, family.temp})) {
                splits.push_back(half);
            }
        }
        return splits;
    }

    void reachAndQueue(const std::vector<FamilyPair>& splits, Queue& queue) {
        std::vector<std::optional<Family>> families(splits.size());
        scoreInPieces(runner_, scorers_, splits.size(), [&](RadScorer& scorer, std::size_t i) {
            families[i] = reached(scorer, splits[i][0], splits[i][1]);
        });
        for (std::optional<Family>& family : families) {
            counts_.familiesBounded += family ? 1u : 0u;
            if (family && !beatenEverywhere(family->reach)) {
                queue.push(std::move(*family));
            }
        }
    }

    // A family's reach at every cost up to the highest budget, or none when it has no design
    // that cheap.
    std::optional<Family> reached(RadScorer& scorer, std::uint32_t grav, std::uint32_t temp) const {
        const std::optional<FamilyReach> reach = familyReach(space_, grav, temp, highest_);
        if (!reach) {
            return std::nullopt;
        }
        scorer.start(levelPairs(*reach->grav, *reach->temp));
        const Cost others = reach->cheapest - space_.rad.costs.front();
        Family family{{}, grav, temp};
        const auto addStep = [&](std::size_t rad, const LevelWeights& weights) {
            const std::int64_t bound = scorer.score(weights);
            if (family.reach.empty() || bound > family.reach.back().bound) {
                family.reach.push_back({others + space_.rad.costs[rad], bound});
            }
        };
        if (reach->single) {
            for (std::size_t rad = 0; rad < reach->radCount; ++rad) {
                addStep(rad, space_.options[kRad][rad].weights);
            }
            return family;
        }
        for (const std::uint32_t rad : space_.rad.roundedRisers) {
            if (rad >= reach->radCount) {
                break;
            }
            addStep(rad, space_.rad.rounded[rad]);
        }
        return family;
    }

    // Whether every design the reach allows is beaten by a design found: at each cost, one that
    // costs no more and scores more, or scores as much and costs less. A design cheaper than the
    // lowest budget can be best only for that budget, so it is held to the best within it.
    bool beatenEverywhere(const std::vector<ReachStep>& reach) const {
        return std::all_of(reach.begin(), reach.end(), [this](const ReachStep& step) {
            const FoundDesign* found = staircase_.bestWithin(std::max(step.cost, lowest_));
            return found != nullptr && (found->score > step.bound ||
                                        (found->score == step.bound && found->cost < step.cost));
        });
    }

    // Every design of one Grav and one Temp option that comes before the cheaper ones of them.
    void offerDesignsOf(const Family& family) {
        const DimensionOption& grav =
            space_
                .options[kGrav][space_.trees[0].order[space_.trees[0].families[family.grav].first]];
        const DimensionOption& temp =
            space_
                .options[kTemp][space_.trees[1].order[space_.trees[1].families[family.temp].first]];
        RadScorer& scorer = scorers_[0];
        scorer.start(levelPairs(grav.weights, temp.weights));
        const std::size_t radCount =
            countWithin(space_.rad.costs, highest_ - grav.cost - temp.cost);
        std::int64_t best = -1;
        for (std::size_t r = 0; r < radCount; ++r) {
            const DimensionOption& rad = space_.options[kRad][r];
            ++counts_.designsScored;
            const std::int64_t score = scorer.score(rad.weights);
            if (score > best) {
                best = score;
                staircase_.offer({{{grav.setting.range, temp.setting.range, rad.setting.range},
                                   {grav.setting.amount, temp.setting.amount, rad.setting.amount}},
                                  grav.cost + temp.cost + rad.cost,
                                  score});
            }
        }
    }

    std::vector<FoundDesign> designsInRange() const {
        std::vector<FoundDesign> designs;
        for (const FoundDesign& step : staircase_.steps()) {
            if (step.cost > highest_) {
                break;
            }
            if (step.cost < lowest_ && !designs.empty()) {
                designs.clear();
            }
            designs.push_back(step);
        }
        return designs;
    }

    const SearchSpace& space_;
    Cost lowest_;
    Cost highest_;
    TaskRunner runner_;
    std::vector<RadScorer> scorers_;
    Staircase staircase_;
    SearchCounts counts_;
};

}  // namespace

FrontierResult searchFrontier(const SearchSpace& space, const SearchObjective& objective,
                              Cost lowest, Cost highest, const TaskRunner& runner) {
    return Frontier(space, objective, heldBudget(lowest), heldBudget(highest), runner).run();
}

}  // namespace habcalc

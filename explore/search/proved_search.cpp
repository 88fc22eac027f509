#include "explore/search/proved_search.h"

#include <algorithm>
#include <array>
#include <queue>
#include <tuple>
#include <vector>

#include "explore/search/family_bound.h"
#include "explore/search/level_survey.h"

namespace habcalc {
namespace {

// One family of designs: a family of Grav options, one of Temp options, and any Rad option.
struct Family {
    std::int64_t bound;
    Cost cheapest;
    std::uint32_t grav;
    std::uint32_t temp;
};

// The most promising family first: the higher bound, then the cheaper, then the first built.
bool lessPromising(const Family& a, const Family& b) {
    return std::tuple(a.bound, -a.cheapest, -static_cast<std::int64_t>(a.grav),
                      -static_cast<std::int64_t>(a.temp)) <
           std::tuple(b.bound, -b.cheapest, -static_cast<std::int64_t>(b.grav),
                      -static_cast<std::int64_t>(b.temp));
}

class Search {
  public:
    Search(const SearchSpace& space, const ExactFigure& objective, Cost budget,
           const TaskRunner& runner)
        : space_(space),
          budget_(budget),
          runner_(runner),
          bounders_(runner.width, FamilyBounder(objective)) {}

    SearchResult run() {
        if (space_.options[kGrav].empty() || space_.options[kTemp].empty() ||
            space_.options[kRad].empty()) {
            return {};
        }
        Queue queue(lessPromising);
        if (const std::optional<Family> root = bounded(bounders_[0], 0, 0, budget_)) {
            ++counts_.familiesBounded;
            queue.push(*root);
        }
        while (!queue.empty()) {
            boundAndQueue(splitsOfNext(queue), queue);
        }
        return {best_, counts_};
    }

  private:
    using Queue = std::priority_queue<Family, std::vector<Family>, decltype(&lessPromising)>;

    // Takes the most promising families off the queue, as many as the runner can bound the
    // halves of at once, names the best designs of those of one option each, and gives the halves
    // of the others. Empties the queue when no family left can hold a better design.
    std::vector<FamilyPair> splitsOfNext(Queue& queue) {
        std::vector<FamilyPair> splits;
        while (!queue.empty() && splits.size() < 8 * runner_.width) {
            const Family family = queue.top();
            queue.pop();
            if (cannotWin(family)) {
                queue = Queue(lessPromising);
                break;
            }
            if (best_ && family.bound == best_->score && !mayTie(family)) {
                continue;
            }
            if (isSingle(space_, {family.grav, family.temp})) {
                if (const std::optional<FoundDesign> design = designOf(family)) {
                    offer(*design);
                }
                continue;
            }
            for (const FamilyPair& half : halvesOf(space_, {family.grav, family.temp})) {
                splits.push_back(half);
            }
        }
        return splits;
    }

    void boundAndQueue(const std::vector<FamilyPair>& splits, Queue& queue) {
        std::vector<std::optional<Family>> families(splits.size());
        scoreInPieces(runner_, bounders_, splits.size(),
                      [&](FamilyBounder& bounder, std::size_t i) {
                          families[i] = bounded(bounder, splits[i][0], splits[i][1], budget_);
                      });
        for (const std::optional<Family>& family : families) {
            counts_.familiesBounded += family ? 1u : 0u;
            if (family && !cannotWin(*family)) {
                queue.push(*family);
            }
        }
    }

  private:
    const OptionFamily& gravFamily(std::uint32_t i) const { return space_.trees[0].families[i]; }
    const OptionFamily& tempFamily(std::uint32_t i) const { return space_.trees[1].families[i]; }

    bool cannotWin(const Family& family) const {
        return best_ && (family.bound < best_->score ||
                         (family.bound == best_->score && family.cheapest > best_->cost));
    }

    // A family whose bound only reaches the best design's number holds a design before it only at
    // a lower cost, or at the same cost first in the tie order.
    bool mayTie(const Family& family) {
        if (boundWithin(family, best_->cost - 1) >= best_->score) {
            return true;
        }
        return boundWithin(family, best_->cost) >= best_->score && mayComeFirst(family);
    }

    std::int64_t boundWithin(const Family& family, Cost budget) {
        const std::optional<Family> within =
            bounded(bounders_[0], family.grav, family.temp, budget);
        counts_.familiesBounded += within ? 1u : 0u;
        return within ? within->bound : -1;
    }

    // Whether a design of the family can come before the best design in the tie order: settings
    // are compared Grav first, so a family whose first Grav setting comes after the best design's
    // cannot.
    bool mayComeFirst(const Family& family) const {
        const DimensionSetting& grav = option(kGrav, gravFamily(family.grav).tiedFirst).setting;
        const DimensionSetting& temp = option(kTemp, tempFamily(family.temp).tiedFirst).setting;
        const DimensionSetting bestGrav{best_->profile.ranges[kGrav],
                                        best_->profile.terraform[kGrav]};
        const DimensionSetting bestTemp{best_->profile.ranges[kTemp],
                                        best_->profile.terraform[kTemp]};
        if (tiedBefore(grav, bestGrav) || tiedBefore(bestGrav, grav)) {
            return tiedBefore(grav, bestGrav);
        }
        return !tiedBefore(bestTemp, temp);
    }

    const DimensionOption& option(Dimension dimension, std::uint32_t index) const {
        return space_.options[dimension][index];
    }

    // The family's bound for designs that cost at most `budget`, or none when it has none.
    std::optional<Family> bounded(FamilyBounder& bounder, std::uint32_t grav, std::uint32_t temp,
                                  Cost budget) const {
        const std::optional<FamilyReach> reach = familyReach(space_, grav, temp, budget);
        if (!reach) {
            return std::nullopt;
        }
        return Family{bounder.boundOf(space_, *reach), reach->cheapest, grav, temp};
    }

    // The first design of a family of one Grav and one Temp option: with the cheapest Rad option
    // that reaches the bound, of equal cost the first in the tie order.
    std::optional<FoundDesign> designOf(const Family& family) {
        const DimensionOption& grav =
            space_.options[kGrav][space_.trees[0].order[gravFamily(family.grav).first]];
        const DimensionOption& temp =
            space_.options[kTemp][space_.trees[1].order[tempFamily(family.temp).first]];
        RadScoreTable& scorer = bounders_[0].scorer();
        scorer.start(levelPairs(grav.weights, temp.weights));
        // Where the bound only ties the best design, a dearer Rad option cannot come before it.
        const Cost budget = best_ && family.bound == best_->score ? best_->cost : budget_;
        const std::size_t radCount = countWithin(space_.rad.costs, budget - grav.cost - temp.cost);
        for (std::size_t r = 0; r < radCount; ++r) {
            const DimensionOption& rad = space_.options[kRad][r];
            ++counts_.designsScored;
            if (scorer.score(rad.weights) == family.bound) {
                return FoundDesign{{{grav.setting.range, temp.setting.range, rad.setting.range},
                                    {grav.setting.amount, temp.setting.amount, rad.setting.amount}},
                                   grav.cost + temp.cost + rad.cost,
                                   family.bound};
            }
        }
        return std::nullopt;  // not reached: some option within reach gives the bound
    }

    void offer(const FoundDesign& design) {
        if (!best_ || comesBefore(design, *best_)) {
            best_ = design;
        }
    }

    const SearchSpace& space_;
    Cost budget_;
    TaskRunner runner_;
    std::vector<FamilyBounder> bounders_;
    std::optional<FoundDesign> best_;
    SearchCounts counts_;
};

}  // namespace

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

SearchResult searchBest(const SearchSpace& space, const ExactFigure& objective, Cost budget,
                        const TaskRunner& runner) {
    return Search(space, objective, heldBudget(budget), runner).run();
}

ClosestDesigns searchClosest(const SearchSpace& space, const ExactFigure& objective,
                             const FoundDesign& best, std::size_t count, const TaskRunner& runner) {
    ClosestDesigns closest;
    Cost below = best.cost;
    while (closest.designs.size() < count) {
        const SearchResult next = searchBest(space, objective, below - 1, runner);
        closest.counts.familiesBounded += next.counts.familiesBounded;
        closest.counts.designsScored += next.counts.designsScored;
        if (!next.best) {
            break;
        }
        closest.designs.push_back(*next.best);
        below = next.best->cost;
    }
    return closest;
}

}  // namespace habcalc

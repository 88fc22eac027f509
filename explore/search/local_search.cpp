/*
 * Improves given designs by hill climbing, for figures where no bound can guide the search. Each
 * start becomes a Candidate of option indices, and bestIn scans one dimension at a time until a
 * full pass changes nothing. Every design tried is scored through levelSurvey and summarize, and
 * `before` ranks the candidates both within a climb and between climbs. The winner is turned back
 * into a FoundDesign at the end.
 */
#include "explore/search/local_search.h"

#include <array>

#include "explore/search/level_survey.h"
#include "summary/survey_summary.h"

namespace habcalc {
namespace {

// One design of the local search: an option of each dimension and how it does.
struct Candidate {
    // Indices into the space's option lists, so a candidate means something only together with the
    // space it was made from.
    std::array<std::size_t, kDimensionCount> options;
    Cost cost;
    double score;  // objectiveScore: larger is better
};

class LocalSearch {
  public:
    LocalSearch(const SearchSpace& space, const Objective& objective, Cost budget)
        : space_(space), objective_(objective), budget_(budget) {}

    // The best design reached from `start` by changing one dimension at a time.
    Candidate climb(const FoundDesign& start) {
        Candidate current = candidateOf(start);
        // bestIn keeps the current design unless another comes strictly before it, so ties cannot
        // keep the loop going. A pass without change means that no single setting within the
        // budget improves the design.
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t d = 0; d < kDimensionCount; ++d) {
                const Candidate best = bestIn(current, d);
                changed = changed || best.options != current.options;
                // Taken over at once, so the next dimension is tried against the improved design
                // and not the one the pass began with.
                current = best;
            }
        }
        return current;
    }

    // Ranks by score, then lower cost, then the settings in dimension order. The result is the
    // same whichever design was reached first, and false for two equal designs.
    bool before(const Candidate& a, const Candidate& b) const {
        // Asked both ways round, because scores that rank neither way count as equal and must fall
        // through to the cost.
        if (ranksBefore(a.score, b.score) || ranksBefore(b.score, a.score)) {
            return ranksBefore(a.score, b.score);
        }
        if (a.cost != b.cost) {
            return a.cost < b.cost;
        }
        for (std::size_t d = 0; d < kDimensionCount; ++d) {
            const DimensionSetting& x = option(d, a.options[d]).setting;
            const DimensionSetting& y = option(d, b.options[d]).setting;
            if (tiedBefore(x, y) || tiedBefore(y, x)) {
                return tiedBefore(x, y);
            }
        }
        return false;
    }

    FoundDesign designOf(const Candidate& candidate) const {
        FoundDesign design{{}, candidate.cost, 0};
        for (std::size_t d = 0; d < kDimensionCount; ++d) {
            const DimensionSetting& setting = option(d, candidate.options[d]).setting;
            design.profile.ranges[d] = setting.range;
            design.profile.terraform[d] = setting.amount;
        }
        return design;
    }

    std::uint64_t designsScored() const { return scored_; }

  private:
    const DimensionOption& option(std::size_t d, std::size_t index) const {
        return space_.options[d][index];
    }

    // Finds the option index of each setting. The tie order looks at every number of a setting, so
    // two settings of which neither comes first are the same one. The design must be made of the
    // space's options, as an index is set only on a match.
    Candidate candidateOf(const FoundDesign& design) {
        Candidate candidate{{}, design.cost, 0};
        for (std::size_t d = 0; d < kDimensionCount; ++d) {
            const DimensionSetting setting{design.profile.ranges[d], design.profile.terraform[d]};
            for (std::size_t i = 0; i < space_.options[d].size(); ++i) {
                const DimensionSetting& other = option(d, i).setting;
                if (!tiedBefore(setting, other) && !tiedBefore(other, setting)) {
                    candidate.options[d] = i;
                }
            }
        }
        candidate.score = scoreOf(candidate.options);
        return candidate;
    }

    double scoreOf(const std::array<std::size_t, kDimensionCount>& options) {
        ++scored_;
        const HabHistogram histogram =
            levelSurvey(option(kGrav, options[kGrav]).weights,
                        option(kTemp, options[kTemp]).weights, option(kRad, options[kRad]).weights);
        return objectiveScore(objective_, summarize(histogram));
    }

    // The best design with dimension `d` changed and the others kept, within the budget.
    Candidate bestIn(const Candidate& current, std::size_t d) {
        // What the two kept dimensions cost. With a budget of 100, a design costing 90 and a
        // current option costing 30, this is 60, so options costing up to 40 are tried.
        const Cost others = current.cost - option(d, current.options[d]).cost;
        // Starting from the current design means the result is never worse than it, even when no
        // other option is affordable.
        Candidate best = current;
        for (std::size_t i = 0; i < space_.options[d].size(); ++i) {
            if (others + option(d, i).cost > budget_) {
                break;  // options are cheapest first
            }
            Candidate tried = current;
            tried.options[d] = i;
            tried.cost = others + option(d, i).cost;
            tried.score = scoreOf(tried.options);
            if (before(tried, best)) {
                best = tried;
            }
        }
        return best;
    }

    // Held by reference, so the space must outlive the search.
    const SearchSpace& space_;
    Objective objective_;
    Cost budget_;
    // Runs on over all climbs and counts a design again each time it is scored.
    std::uint64_t scored_ = 0;
};

}  // namespace

ClimbResult climbFrom(const SearchSpace& space, const Objective& objective, Cost budget,
                      const std::vector<FoundDesign>& starts) {
    LocalSearch local(space, objective, budget);
    std::optional<Candidate> best;
    for (const FoundDesign& start : starts) {
        const Candidate reached = local.climb(start);
        // Each climb may end at a different design, so the ends are compared; the earlier start
        // wins when they are equal.
        if (!best || local.before(reached, *best)) {
            best = reached;
        }
    }
    // The count is read only after the last climb. Without starts, the result has no design and a
    // count of 0.
    ClimbResult result{std::nullopt, local.designsScored()};
    if (best) {
        result.best = local.designOf(*best);
    }
    return result;
}

}  // namespace habcalc

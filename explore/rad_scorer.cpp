/*
 * Scores Rad options against one set of Grav and Temp level pairs. start takes the pairs; score
 * then weights each level of an option by a result worked out over the pairs at most once and kept
 * until the next start. An objective that adds up over planets sums one worth per level, while any
 * other merges the levels' value tails and takes its decile from the merged tail.
 */
#include "explore/rad_scorer.h"

#include <algorithm>

#include "summary/survey_summary.h"
#include "survey/grid.h"

namespace habcalc {

RadScorer::RadScorer(const SearchObjective& objective)
    : objective_(objective),
      known_(outcomeLevels().size(), false),
      worth_(outcomeLevels().size(), 0),
      tails_(addsUpOverPlanets(objective) ? 0 : outcomeLevels().size()) {
    for (std::size_t value = 0; value < kHistogramSize; ++value) {
        planetWorth_[value] = addsUpOverPlanets(objective) ? planetWorth(objective, value) : 0;
    }
}

void RadScorer::start(std::vector<LevelPair> pairs) {
    pairs_ = std::move(pairs);
    // Clearing the flags is enough: stale worths and tails are overwritten before they are read
    // again.
    std::fill(known_.begin(), known_.end(), false);
}

std::int64_t RadScorer::score(const LevelWeights& rad) {
    if (addsUpOverPlanets(objective_)) {
        std::int64_t total = 0;
        for (const LevelWeight& w : rad) {
            total += w.level == kOutsideLevel ? 0 : w.weight * worthAt(w.level);
        }
        return total;
    }
    ValueTail tail{};
    for (const LevelWeight& w : rad) {
        if (w.level != kOutsideLevel) {
            const ValueTail& unit = tailAt(w.level);
            // Value 0 is skipped because it adds nothing to a sum of value x weight.
            for (std::size_t v = 1; v < kHistogramSize; ++v) {
                tail[v] += w.weight * unit[v];
            }
        }
    }
    return decileSum(tail);
}

std::int64_t RadScorer::worthAt(OutcomeLevel level) {
    if (!known_[level]) {
        const LevelEffect& rad = outcomeLevels()[level];
        std::int64_t worth = 0;
        if (rad.reduces) {
            for (const LevelPair& pair : pairs_) {
                const std::int32_t factor = applyFactorStep(pair.factor, rad.step);
                worth += pair.weight *
                         planetWorth_[habitableValueInDomain(factor, pair.squares + rad.square)];
            }
        } else {
            for (const LevelPair& pair : pairs_) {
                worth +=
                    pair.weight *
                    planetWorth_[habitableValueInDomain(pair.factor, pair.squares + rad.square)];
            }
        }
        worth_[level] = worth;
        known_[level] = true;
    }
    return worth_[level];
}

// The tails are allocated only for objectives that do not add up over planets, so only those may
// call this.
const RadScorer::ValueTail& RadScorer::tailAt(OutcomeLevel level) {
    ValueTail& tail = tails_[level];
    if (!known_[level]) {
        tail.fill(0);
        for (const LevelPair& pair : pairs_) {
            tail[valueWithRad(pair, level)] += pair.weight;
        }
        // Turns the weight at each value into the weight at that value or more, from the top down:
        // {3, 2, 1} becomes {6, 3, 1}.
        for (std::size_t v = kHistogramSize - 1; v-- > 0;) {
            tail[v] += tail[v + 1];
        }
        known_[level] = true;
    }
    return tail;
}

// The sum of value x weight in the decile: for each value v, the part of the decile whose planets
// have value v or more (see decileTable).
std::int64_t RadScorer::decileSum(const ValueTail& tail) const {
    // The weight of the planets ranked above the decile, which must be taken off each tail first.
    // If it is 30 and a decile weighs 10, tails of 25, 34 and 55 contribute 0, 4 and 10.
    const std::int64_t below = kSurveyWeight - (objective_.parameter + 1) * kDecileWeight;
    std::int64_t sum = 0;
    for (std::size_t v = 1; v < kHistogramSize; ++v) {
        sum += std::clamp<std::int64_t>(tail[v] - below, 0, kDecileWeight);
    }
    return sum;
}

}  // namespace habcalc

/*
 * Condenses one dimension's grid into weights by outcome level and compares such weights. A
 * LevelWeights list is sparse and ascending, while a LevelTail has an entry for every level;
 * tailOf and weightsOfTail convert between the two. The other functions depend on the ascending
 * order.
 */
#include "explore/search/level_weights.h"

#include "survey/grid.h"

namespace habcalc {

LevelWeights levelWeights(std::size_t dimension, const ToleranceRange& range, std::int16_t amount) {
    std::vector<std::int32_t> weightAt(outcomeLevels().size(), 0);
    for (std::int16_t value = kGridFirst; value <= kGridLast; ++value) {
        weightAt[levelOf(dimensionOutcome(range, value, value, amount))] +=
            gridWeight(dimension, value);
    }
    LevelWeights weights;
    for (std::size_t level = 0; level < weightAt.size(); ++level) {
        // Levels without weight are left out, so the last entry is the highest level reached,
        // which is what topWeight looks at.
        if (weightAt[level] != 0) {
            weights.push_back({static_cast<OutcomeLevel>(level), weightAt[level]});
        }
    }
    return weights;
}

std::int32_t insideWeight(const LevelWeights& weights) {
    std::int32_t inside = 0;
    for (const LevelWeight& w : weights) {
        inside += w.level == kOutsideLevel ? 0 : w.weight;
    }
    return inside;
}

std::int32_t topWeight(const LevelWeights& weights) {
    return !weights.empty() && weights.back().level == topLevel() ? weights.back().weight : 0;
}

LevelTail tailOf(const LevelWeights& weights) {
    LevelTail tail(outcomeLevels().size() + 1, 0);
    for (const LevelWeight& w : weights) {
        tail[w.level] += w.weight;
    }
    // Runs downward so that each entry adds an already finished one. With three levels, weights 0,
    // 3 and 5 become the tail 8, 8, 5, 0, and weightsOfTail recovers 3 and 5 from the differences.
    for (std::size_t level = outcomeLevels().size(); level-- > 0;) {
        tail[level] += tail[level + 1];
    }
    return tail;
}

LevelWeights weightsOfTail(const LevelTail& tail) {
    LevelWeights weights;
    for (std::size_t level = 0; level + 1 < tail.size(); ++level) {
        if (tail[level] != tail[level + 1]) {
            weights.push_back({static_cast<OutcomeLevel>(level), tail[level] - tail[level + 1]});
        }
    }
    return weights;
}

bool tailAtLeast(const LevelTail& better, const LevelWeights& worse) {
    // The weight of `worse` at or above a level changes only at its own levels, where it is
    // largest, so these are the only levels to compare at.
    std::int32_t worseTail = 0;
    for (auto w = worse.rbegin(); w != worse.rend(); ++w) {
        worseTail += w->weight;
        // One level where `worse` has more weight at or above it settles the answer; equal weight
        // passes.
        if (better[w->level] < worseTail) {
            return false;
        }
    }
    return true;
}

LevelWeights roundedUpWeights(const LevelWeights& weights) {
    LevelWeights rounded;
    for (const LevelWeight& w : weights) {
        const OutcomeLevel level = roundedUp(w.level);
        // Only the last entry is checked for merging, so levels that round to the same one must be
        // neighbours in the input.
        if (!rounded.empty() && rounded.back().level == level) {
            rounded.back().weight += w.weight;
        } else {
            rounded.push_back({level, w.weight});
        }
    }
    return rounded;
}

}  // namespace habcalc

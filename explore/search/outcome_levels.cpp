/*
 * Turns a dimension's distance and half-width into a small level number, so that outcomes can be
 * compared and combined by index. The tables are built once, on first use: each possible quotient
 * gets a key, the distinct keys are sorted, and a key's place in that order plus one is its level.
 * Lookups afterwards only read these tables, and a planet's value is put together from the effects
 * of three levels.
 */
#include "explore/search/outcome_levels.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace habcalc {
namespace {

constexpr std::int32_t kReducingScore = 49;
constexpr std::uint64_t kKeepsAll = std::numeric_limits<std::uint64_t>::max();

// Orders the outcomes of one chain: by score, then by what the factor keeps (a step that is not
// taken keeps all). Both come from distance / halfWidth, so this is the order of the quotient,
// reversed.
using LevelKey = std::tuple<std::int32_t, std::uint64_t>;

LevelKey keyOf(std::int16_t distance, std::int16_t halfWidth) {
    // The quotient is truncated, so the score rounds up: distance 25 of 49 gives 2500 / 49 = 51
    // and a score of 49, which reduces, while 1 of 2 gives 50, which does not. A zero half-width
    // would divide by zero; the centre is its one inside value and scores full.
    const std::int32_t score =
        halfWidth == 0 ? kScaleMax : kScaleMax - (distance * kScaleMax) / halfWidth;
    if (score > kReducingScore) {
        return {score, kKeepsAll};
    }
    return {score, factorStepFor(distance, halfWidth).remaining};
}

struct Chain {
    std::vector<LevelEffect> effects;
    std::vector<LevelKey> keys;  // sorted, one per inside level (index 1 on)
    std::array<std::array<OutcomeLevel, kLargestHalfWidth + 1>, kLargestHalfWidth + 1> inside{};
    std::vector<OutcomeLevel> roundedUp;
};

Chain makeChain() {
    Chain chain;
    for (std::int16_t w = 0; w <= kLargestHalfWidth; ++w) {
        for (std::int16_t d = 0; d <= w; ++d) {
            chain.keys.push_back(keyOf(d, w));
        }
    }
    std::sort(chain.keys.begin(), chain.keys.end());
    // Different quotients can share a key: 1/40 and 1/50 both score 98 and keep all, so they
    // become one level.
    chain.keys.erase(std::unique(chain.keys.begin(), chain.keys.end()), chain.keys.end());
    chain.effects.push_back({0, 0, false, {}});
    for (const auto& [score, remaining] : chain.keys) {
        chain.effects.push_back({score, score * score, remaining != kKeepsAll, {remaining}});
    }
    for (std::int16_t w = 0; w <= kLargestHalfWidth; ++w) {
        for (std::int16_t d = 0; d <= w; ++d) {
            // Finds an exact match, since the same pairs supplied the keys; the added one leaves
            // index 0 to outside.
            const auto at = std::lower_bound(chain.keys.begin(), chain.keys.end(), keyOf(d, w));
            chain.inside[static_cast<std::size_t>(d)][static_cast<std::size_t>(w)] =
                static_cast<OutcomeLevel>(at - chain.keys.begin() + 1);
        }
    }
    chain.roundedUp.resize(chain.effects.size());
    // Runs downwards because each level copies the answer of the one above. Level 0 is kept out:
    // level 1, where distance equals half-width, also scores 0, and outside would otherwise round
    // up to inside.
    for (std::size_t level = chain.effects.size(); level-- > 0;) {
        const bool sameAsNext = level > 0 && level + 1 < chain.effects.size() &&
                                chain.effects[level + 1].score == chain.effects[level].score;
        chain.roundedUp[level] =
            sameAsNext ? chain.roundedUp[level + 1] : static_cast<OutcomeLevel>(level);
    }
    return chain;
}

const Chain& chain() {
    static const Chain kChain = makeChain();
    return kChain;
}

}  // namespace

const std::vector<LevelEffect>& outcomeLevels() {
    return chain().effects;
}

OutcomeLevel levelOf(std::int16_t distance, std::int16_t halfWidth) {
    if (distance < 0 || halfWidth < 0 || halfWidth > kLargestHalfWidth || distance > halfWidth) {
        return kOutsideLevel;
    }
    return chain().inside[static_cast<std::size_t>(distance)][static_cast<std::size_t>(halfWidth)];
}

OutcomeLevel levelOf(const DimensionOutcome& outcome) {
    if (outcome.immune) {
        return topLevel();
    }
    if (outcome.penalty != 0) {
        return kOutsideLevel;
    }
    return levelOf(outcome.distance, outcome.halfWidth);
}

// The level must be below the size of outcomeLevels(), as the index is not checked.
OutcomeLevel roundedUp(OutcomeLevel level) {
    return chain().roundedUp[level];
}

std::int16_t valueOfLevels(OutcomeLevel grav, OutcomeLevel temp, OutcomeLevel rad) {
    if (grav == kOutsideLevel || temp == kOutsideLevel || rad == kOutsideLevel) {
        return -1;
    }
    std::int32_t factor = kFullFactor;
    std::int32_t squares = 0;
    for (const OutcomeLevel level : {grav, temp, rad}) {
        const LevelEffect& effect = outcomeLevels()[level];
        squares += effect.square;
        if (effect.reduces) {
            factor = applyFactorStep(factor, effect.step);
        }
    }
    return habitableValue(factor, squares);
}

}  // namespace habcalc

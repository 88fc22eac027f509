#include "explore/search/outcome_levels.h"

#include <gtest/gtest.h>

namespace habcalc {
namespace {

// Each distance and half-width gets the level whose effect is the planet value's own: its score,
// and for a score of 49 or less its factor step.
TEST(OutcomeLevels, GiveEachDistanceAndHalfWidthItsScoreAndStep) {
    for (std::int16_t w = 0; w <= kLargestHalfWidth; ++w) {
        for (std::int16_t d = 0; d <= kLargestDistance; ++d) {
            const OutcomeLevel level = levelOf(d, w);
            if (d > w) {
                EXPECT_EQ(level, kOutsideLevel) << d << "/" << w;
                continue;
            }
            const LevelEffect& effect = outcomeLevels()[level];
            const std::int32_t score = w == 0 ? 100 : 100 - (d * 100) / w;
            EXPECT_EQ(effect.score, score) << d << "/" << w;
            EXPECT_EQ(effect.square, score * score);
            EXPECT_EQ(effect.reduces, score <= 49);
            if (score <= 49) {
                EXPECT_EQ(effect.step.remaining, factorStepFor(d, w).remaining) << d << "/" << w;
            }
        }
    }
    EXPECT_EQ(levelOf(0, 0), topLevel());
    EXPECT_EQ(levelOf(0, 7), topLevel());
}

// What the search's bounds rest on: a planet's value never falls when one dimension's level
// rises, whatever the others are (every level against a spread of the others').
TEST(OutcomeLevels, NeverLowerAPlanetsValueAsTheyRise) {
    const auto count = static_cast<OutcomeLevel>(outcomeLevels().size());
    for (OutcomeLevel level = 0; level + 1 < count; ++level) {
        const auto next = static_cast<OutcomeLevel>(level + 1);
        for (OutcomeLevel a = 0; a < count; a = static_cast<OutcomeLevel>(a + 17)) {
            for (OutcomeLevel b = 0; b < count; b = static_cast<OutcomeLevel>(b + 19)) {
                ASSERT_LE(valueOfLevels(level, a, b), valueOfLevels(next, a, b));
                ASSERT_LE(valueOfLevels(a, level, b), valueOfLevels(a, next, b));
                ASSERT_LE(valueOfLevels(a, b, level), valueOfLevels(a, b, next));
            }
        }
    }
}

// And a factor step keeps more of a larger factor, which the same rests on.
TEST(OutcomeLevels, StepLargerFactorsToNoLess) {
    for (const LevelEffect& effect : outcomeLevels()) {
        if (!effect.reduces) {
            continue;
        }
        for (std::int32_t factor = 1250; factor < kFullFactor; ++factor) {
            ASSERT_LE(applyFactorStep(factor, effect.step),
                      applyFactorStep(factor + 1, effect.step));
        }
    }
}

// Rounding a level up keeps its score and never lowers it.
TEST(OutcomeLevels, RoundUpWithinTheirScore) {
    for (OutcomeLevel level = 1; level < outcomeLevels().size(); ++level) {
        const OutcomeLevel rounded = roundedUp(level);
        EXPECT_GE(rounded, level);
        EXPECT_EQ(outcomeLevels()[rounded].score, outcomeLevels()[level].score);
        EXPECT_TRUE(rounded == topLevel() ||
                    outcomeLevels()[rounded + 1u].score != outcomeLevels()[level].score);
    }
    EXPECT_EQ(roundedUp(kOutsideLevel), kOutsideLevel);
}

}  // namespace
}  // namespace habcalc

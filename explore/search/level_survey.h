#pragma once

#include <cstdint>
#include <vector>

#include "explore/search/dimension_options.h"
#include "survey/histogram.h"

namespace habcalc {

// The survey of a design from its dimensions' level weights (see dimension_options.h): the same
// histogram as surveyHistogram gives for the settings the weights come from, and a bound for
// every design whose dimensions' weights lie at or below these at every level.

// A Grav level and a Temp level (both inside) taken together, by what they leave for Rad: the
// factor after both steps and the sum of their squares, with the weight of all such planets.
struct LevelPair {
    std::int32_t factor;
    std::int32_t squares;
    std::int32_t weight;
    // Where the pair's Grav and Temp scores put it in roundedLevelValues: the values of its
    // planets by Rad's score, when all three levels are the best of their scores.
    std::int32_t roundedRow;
};

// The pairs of the two dimensions' levels (both inside), by Grav's level and then by Temp's, so
// that the pairs of a Grav level with the Temp levels that step no factor (which share their
// factor) come one after the other. (Merging the pairs of equal factor and sum was tried: too few
// are equal for the sorting to pay.)
std::vector<LevelPair> levelPairs(const LevelWeights& grav, const LevelWeights& temp);

// The value of a planet whose three levels are each the best of its score (roundedUp), by the
// three scores: [(grav x 101 + temp) x 101 + rad], 0 where a score has no level. A survey of
// rounded-up levels looks its values up here rather than working them out.
const std::vector<std::uint8_t>& roundedLevelValues();

// The value of the planets of `pair` whose Rad outcome is `rad` (inside).
std::size_t valueWithRad(const LevelPair& pair, OutcomeLevel rad);

HabHistogram levelSurvey(const LevelWeights& grav, const LevelWeights& temp,
                         const LevelWeights& rad);

}  // namespace habcalc

#pragma once

#include <cstdint>
#include <vector>

#include "explore/search/dimension_options.h"
#include "survey/histogram.h"

namespace habcalc {

// The survey of a design from its dimensions' level weights (see dimension_options.h): the same
// histogram as surveyHistogram gives for the settings the weights come from, and a bound for
// every design whose dimensions' weights lie at or below these at every level.

// Grav and Temp levels (both inside) taken together, merged by what they leave for Rad: the
// factor after both steps and the sum of their squares, with the weight of all such planets.
struct LevelPair {
    std::int32_t factor;
    std::int32_t squares;
    std::int32_t weight;
};

// The pairs of the two dimensions' levels (both inside), merged, by factor and then by sum.
std::vector<LevelPair> levelPairs(const LevelWeights& grav, const LevelWeights& temp);

// The value of the planets of `pair` whose Rad outcome is `rad` (inside).
std::size_t valueWithRad(const LevelPair& pair, OutcomeLevel rad);

HabHistogram levelSurvey(const LevelWeights& grav, const LevelWeights& temp,
                         const LevelWeights& rad);

}  // namespace habcalc

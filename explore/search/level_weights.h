#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "explore/search/outcome_levels.h"
#include "model/habitat_profile.h"

namespace habcalc {

// The weight of one dimension's grid values at one outcome level.
struct LevelWeight {
    OutcomeLevel level;
    std::int32_t weight;
    bool operator==(const LevelWeight&) const = default;
};

// One dimension's outcomes under a setting: the levels it gives the grid's values of that
// dimension, each with their weight, by increasing level; the weights add up to the dimension's
// weight. Every figure of a survey depends on the settings only through these: a planet's weight
// is the product of its dimensions' weights (Grav's and Temp's frequencyWeight, 1 for Rad) and
// its value depends only on its three levels (valueOfLevels).
using LevelWeights = std::vector<LevelWeight>;

LevelWeights levelWeights(std::size_t dimension, const ToleranceRange& range, std::int16_t amount);

// The weight inside the range (at any level but outside), and at the top level.
std::int32_t insideWeight(const LevelWeights& weights);
std::int32_t topWeight(const LevelWeights& weights);

// The weight at or above each level, the level count + 1 of them (the last 0).
using LevelTail = std::vector<std::int32_t>;

LevelTail tailOf(const LevelWeights& weights);
LevelWeights weightsOfTail(const LevelTail& tail);

// Whether `better` puts at least as much weight as `worse` at or above every level: then every
// figure that can only rise when a planet's value rises is at least as high with `better` in
// place of `worse`, whatever the other two dimensions are (each planet of `worse` can be matched
// with one of `better` of the same weight and a level no lower).
bool tailAtLeast(const LevelTail& better, const LevelWeights& worse);

// Every level raised to the best of its score (roundedUp), equal levels merged.
LevelWeights roundedUpWeights(const LevelWeights& weights);

}  // namespace habcalc

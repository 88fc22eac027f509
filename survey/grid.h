#pragma once

#include <cstddef>
#include <cstdint>

#include "model/habitat_profile.h"

namespace habcalc {

// The grid: every Grav, Temp and Rad value from 1 to 99.
inline constexpr std::int16_t kGridFirst = 1;
inline constexpr std::int16_t kGridLast = 99;
inline constexpr std::size_t kGridSize = kGridLast - kGridFirst + 1;

// How often a Grav or Temp value occurs: rising from the edges of the scale, flat in between.
// 0 off the grid.
constexpr std::int32_t frequencyWeight(std::int32_t x) {
    if (x < kGridFirst || x > kGridLast) {
        return 0;
    }
    if (x < 10) {
        return x;
    }
    if (x > 90) {
        return kScaleMax - x;
    }
    return 10;
}

// A value's weight in one dimension: Rad carries no weight of its own, each of its values
// counts once.
constexpr std::int32_t gridWeight(std::size_t dimension, std::int32_t value) {
    if (dimension == kRad) {
        return value < kGridFirst || value > kGridLast ? 0 : 1;
    }
    return frequencyWeight(value);
}

// The weight of the whole grid, 900 x 900 x 99: one survey's counters add up to it, which 32
// bits hold with room to spare.
inline constexpr std::int32_t kSurveyWeight = 80190000;
inline constexpr std::int32_t kPercentWeight = kSurveyWeight / 100;

constexpr std::int32_t dimensionWeight(std::size_t dimension) {
    std::int32_t total = 0;
    for (std::int32_t value = kGridFirst; value <= kGridLast; ++value) {
        total += gridWeight(dimension, value);
    }
    return total;
}

static_assert(dimensionWeight(kGrav) * dimensionWeight(kTemp) * dimensionWeight(kRad) ==
                  kSurveyWeight,
              "the weights of the grid must add up to kSurveyWeight");

}  // namespace habcalc

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/habitat_profile.h"

namespace habcalc {

// One counter per planet value 0..100.
inline constexpr std::size_t kHistogramSize = kScaleMax + 1;

// Counter p holds the total weight of the planets whose value is p; negative values count as 0.
// The counters of one survey add up to kSurveyWeight.
using HabHistogram = std::array<std::int32_t, kHistogramSize>;

// The histogram bucket of a planet value: uninhabitable (negative) values fold into 0.
constexpr std::size_t bucketOf(std::int16_t value) {
    return value < 0 ? 0 : static_cast<std::size_t>(value);
}

}  // namespace habcalc

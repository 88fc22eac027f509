#pragma once

#include <array>
#include <cstdint>

#include "habitat_profile.h"

namespace habcalc {

// One planet: current Grav, Temp, Rad, then base Grav, Temp, Rad (the values before any
// terraforming), each on the 0..100 scale.
using PlanetSample = std::array<std::int16_t, 2 * kDimensionCount>;
inline constexpr std::size_t kBaseOffset = kDimensionCount;

using ProfileRanges = std::array<ToleranceRange, kDimensionCount>;

// Scores one planet: 0..100 for a planet inside every range (100 is ideal), or minus the sum of
// the outside penalties (each at least 15) for a planet outside at least one range.
//
// `ranges` must hold ranges as `rangeFromPair` builds them (immune, or 0 <= low <= high <= 100);
// sample values are meant to lie on the 0..100 scale. Values off the scale are still computed
// with the record's 16-bit wrap-around, never undefined behaviour. A dimension whose half-width
// and distance are both 0 (the value on the centre of a range with no room) scores 100. Pure:
// reads its arguments only; allocates nothing.
std::int16_t planetValue(const ProfileRanges& ranges, const PlanetSample& sample,
                         const TerraformAmounts& amounts);

// `planetValue` with the profile's ranges and terraforming amounts.
inline std::int16_t profileValue(const HabitatProfile& profile, const PlanetSample& sample) {
    return planetValue(profile.ranges, sample, profile.terraform);
}

// floor(sqrt(S / 3) + 0.9) for the sum of squared scores 0 <= S <= 30000, the root that turns
// the squares into a 0..100 value. Exact integer comparisons, so no floating-point mode or
// library can change it. Returns 0 outside the domain.
std::int32_t rootOfMeanSquare(std::int32_t sumOfSquares);

}  // namespace habcalc

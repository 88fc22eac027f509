#pragma once

#include <array>
#include <cstdint>

#include "model/factor_step.h"
#include "model/habitat_profile.h"

namespace habcalc {

// A point of the grid: its Grav, Temp and Rad values on the 0..100 scale.
using PlanetPoint = std::array<std::int16_t, kDimensionCount>;

// One planet: where it is now, and its base values before any terraforming.
struct PlanetSample {
    PlanetPoint current;
    PlanetPoint base;
};

// A planet that has not been terraformed: its base is where it is.
constexpr PlanetSample untouchedPlanet(const PlanetPoint& point) {
    return {point, point};
}

// The factor of a planet before any reduction, in 10000ths: 10000 leaves the root whole.
inline constexpr std::int32_t kFullFactor = 10000;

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

// What one dimension contributes to a planet's value, with the figures it was found from.
// Outside its range it adds a penalty (at least 15); inside (or immune) it adds its squared
// score and, when the score is 49 or less, reduces the factor by `step`.
struct DimensionOutcome {
    bool immune;
    std::int16_t centre;     // centre, distance and half-width are 0 when immune
    std::int16_t distance;   // after terraforming
    std::int16_t halfWidth;  // on the side that applies
    std::int32_t penalty;    // 0 when inside
    std::int32_t score;      // 0..100 when inside; an immune dimension scores 100
    std::int32_t square;     // score x score when inside
    bool reduces;
    FactorStep step;  // meaningful when `reduces`
};

// One dimension of `planetValue`: `current` and `base` are the planet's values in it and
// `amount` its terraforming amount; `range` as `rangeFromPair` builds it.
DimensionOutcome dimensionOutcome(const ToleranceRange& range, std::int16_t current,
                                  std::int16_t base, std::int16_t amount);

// A planet's value with every figure on the way: per dimension its outcome and the factor after
// it, then the totals, the root of the mean square and the value. `root` is 0 when a penalty
// decides the value.
struct PlanetExplanation {
    std::array<DimensionOutcome, kDimensionCount> dimensions;
    std::array<std::int32_t, kDimensionCount> factorAfter;
    std::int32_t penalty;
    std::int32_t squares;
    std::int32_t root;
    std::int16_t value;
};

// `planetValue` with its working shown; the same contract.
PlanetExplanation explainPlanetValue(const ProfileRanges& ranges, const PlanetSample& sample,
                                     const TerraformAmounts& amounts);

// The largest sum of squared scores: three dimensions scoring 100.
inline constexpr std::int32_t kMaxSumOfSquares = 3 * kScaleMax * kScaleMax;

namespace detail {

// The largest k with k - 0.9 <= sqrt(S / 3), i.e. 3 x (10k - 9)^2 <= 100 x S; equality never
// happens (10k - 9 ends in 1), so no tie can depend on rounding. Built at compile time: the root
// only grows with S, so one pass suffices.
inline constexpr auto kRootTable = [] {
    std::array<std::uint8_t, kMaxSumOfSquares + 1> table{};
    std::int32_t root = 0;
    for (std::int32_t sum = 0; sum <= kMaxSumOfSquares; ++sum) {
        for (std::int32_t next = 10 * (root + 1) - 9; 3 * next * next <= 100 * sum;
             next = 10 * (root + 1) - 9) {
            ++root;
        }
        table[static_cast<std::size_t>(sum)] = static_cast<std::uint8_t>(root);
    }
    return table;
}();

}  // namespace detail

// floor(sqrt(S / 3) + 0.9) for the sum of squared scores 0 <= S <= 30000, the root that turns
// the squares into a 0..100 value. Exact integer comparisons, so no floating-point mode or
// library can change it. Returns 0 outside the domain. Inline, like `habitableValue`, because
// the survey needs it for every combination of score classes.
constexpr std::int32_t rootOfMeanSquare(std::int32_t sumOfSquares) {
    if (sumOfSquares < 0 || sumOfSquares > kMaxSumOfSquares) {
        return 0;
    }
    return detail::kRootTable[static_cast<std::size_t>(sumOfSquares)];
}

// The value of a planet inside every range, from its factor (0..10000) and its sum of squared
// scores (0..30000): factor x floor(sqrt(S / 3) + 0.9) / 10000. Returns 0 for sums outside
// 0..30000, which no planet reaches.
constexpr std::int16_t habitableValue(std::int32_t factor, std::int32_t sumOfSquares) {
    return static_cast<std::int16_t>(factor * rootOfMeanSquare(sumOfSquares) / kFullFactor);
}

// `habitableValue` without its checks, as an index: only for 0 <= factor <= kFullFactor and
// 0 <= sumOfSquares <= kMaxSumOfSquares, which every planet inside its ranges has. The survey's
// innermost loops call it for every combination of score classes; unsigned arithmetic gives the
// same quotient for these non-negative operands and divides faster.
constexpr std::size_t habitableValueInDomain(std::int32_t factor, std::int32_t sumOfSquares) {
    const std::uint32_t root = detail::kRootTable[static_cast<std::size_t>(sumOfSquares)];
    return static_cast<std::uint32_t>(factor) * root / std::uint32_t{kFullFactor};
}

}  // namespace habcalc

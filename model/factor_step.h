#pragma once

#include <cstdint>

namespace habcalc {

// One factor reduction, factor -> truncate(factor x (1.5 - distance / halfWidth)), where the
// quotient, the difference and the product are each rounded to nearest-even with a 64-bit
// significand, as the 80-bit extended format does. Computed in 64-bit integers only, so the
// result is the same with every compiler and CPU whatever width `long double` has.
//
// A step depends only on distance and half-width, so it is prepared once and applied to any
// number of factors: `remaining` is 1.5 - distance / halfWidth (already rounded) as a fraction of
// 2^64, in [2^63, 2^64).
struct FactorStep {
    std::uint64_t remaining;
};

// Prepares the step for 0 < halfWidth < 2 x distance <= 2 x halfWidth: a reduction is only made
// for scores of 49 or less, so distance / halfWidth > 1/2 always holds. Outside that domain the
// step is unspecified (but never undefined behaviour).
FactorStep factorStepFor(std::int16_t distance, std::int16_t halfWidth);

// Applies a prepared step to 0 <= factor < 2^31.
std::int32_t applyFactorStep(std::int32_t factor, FactorStep step);

// Both in one: the reduction of `factor` for `distance` and `halfWidth`, with the domains above.
inline std::int32_t reduceFactor(std::int32_t factor, std::int16_t distance,
                                 std::int16_t halfWidth) {
    return applyFactorStep(factor, factorStepFor(distance, halfWidth));
}

}  // namespace habcalc

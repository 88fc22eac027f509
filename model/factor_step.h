#pragma once

#include <bit>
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

// Applies a prepared step to 0 <= factor < 2^31: truncate(factor x remaining / 2^64) after
// rounding the product to a 64-bit significand. Inline because the survey applies it to every
// combination of score classes.
//
// Rounding down never crosses an integer (multiples of 2^64 are on the rounding grid), so only
// the step up to the next integer has to be decided: the product rounds up to it when the gap is
// at most half a grid step; a tie goes up because that neighbour's significand is even.
inline std::int32_t applyFactorStep(std::int32_t factor, FactorStep step) {
    constexpr std::uint64_t kLow32 = 0xffff'ffffu;
    const auto wideFactor = static_cast<std::uint64_t>(factor);
    const std::uint64_t low = wideFactor * (step.remaining & kLow32);
    const std::uint64_t middle = wideFactor * (step.remaining >> 32) + (low >> 32);
    const std::uint64_t integerPart = middle >> 32;
    const std::uint64_t fraction = (middle << 32) | (low & kLow32);
    if (integerPart == 0 || fraction == 0) {
        return static_cast<std::int32_t>(integerPart);  // fits in 64 bits: exact
    }
    const auto droppedBits = std::bit_width(integerPart);
    const std::uint64_t halfStep = std::uint64_t{1} << (droppedBits - 1);
    const std::uint64_t gapToNext = 0 - fraction;  // 2^64 - fraction
    return static_cast<std::int32_t>(integerPart + (gapToNext <= halfStep ? 1 : 0));
}

// Both in one: the reduction of `factor` for `distance` and `halfWidth`, with the domains above.
inline std::int32_t reduceFactor(std::int32_t factor, std::int16_t distance,
                                 std::int16_t halfWidth) {
    return applyFactorStep(factor, factorStepFor(distance, halfWidth));
}

}  // namespace habcalc

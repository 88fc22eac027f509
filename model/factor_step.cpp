#include "model/factor_step.h"

#include <bit>

namespace habcalc {
namespace {

constexpr std::uint64_t kLow32 = 0xffff'ffffu;
constexpr std::uint64_t kOneHalf64 = std::uint64_t{1} << 63;  // 0.5 as a fraction of 2^64

// d / w as a fraction m / 2^64, rounded to nearest-even. With w/2 < d < w the quotient lies in
// (1/2, 1), so m has exactly 64 significant bits, like the extended format's significand. The
// numerator d x 2^64 is divided in two 32-bit steps to stay within 64-bit integers. Rounding up
// cannot carry into 2^64: with w <= 32767 the quotient stays far below 1 - 2^-64.
std::uint64_t roundedQuotient(std::uint64_t d, std::uint64_t w) {
    const std::uint64_t highNumerator = d << 32;
    const std::uint64_t lowNumerator = (highNumerator % w) << 32;
    const std::uint64_t remainder = lowNumerator % w;
    std::uint64_t m = ((highNumerator / w) << 32) | (lowNumerator / w);
    const bool pastHalf = 2 * remainder > w;
    const bool tieToEven = 2 * remainder == w && (m & 1u) != 0;
    if (pastHalf || tieToEven) {
        ++m;
    }
    return m;
}

// truncate(factor x n / 2^64) after rounding the product to a 64-bit significand. Rounding
// down never crosses an integer (multiples of 2^64 are on the rounding grid), so only the step
// up to the next integer has to be decided: the product rounds up to it when the gap is at most
// half a grid step; a tie goes up because that neighbour's significand is even.
std::int32_t truncatedRoundedProduct(std::uint64_t factor, std::uint64_t n) {
    const std::uint64_t low = factor * (n & kLow32);
    const std::uint64_t middle = factor * (n >> 32) + (low >> 32);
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

}  // namespace

FactorStep factorStepFor(std::int16_t distance, std::int16_t halfWidth) {
    if (distance >= halfWidth) {
        return {kOneHalf64};  // 1.5 - 1
    }
    const std::uint64_t q = roundedQuotient(static_cast<std::uint64_t>(distance),
                                            static_cast<std::uint64_t>(halfWidth));
    // 1.5 - q with q in (1/2, 1) is exact (it needs no more bits than q): 2^63 + (2^64 - q).
    return {kOneHalf64 + (0 - q)};
}

std::int32_t applyFactorStep(std::int32_t factor, FactorStep step) {
    return truncatedRoundedProduct(static_cast<std::uint64_t>(factor), step.remaining);
}

}  // namespace habcalc

#include "model/factor_step.h"

namespace habcalc {
namespace {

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

}  // namespace habcalc

#pragma once

#include <cstdint>

namespace habcalc {

// The factor reduction of a low-scoring dimension: truncate(factor x (1.5 - distance / halfWidth))
// where the quotient, the difference and the product are each rounded to nearest-even with a
// 64-bit significand, as the 80-bit extended format does. Computed in 64-bit integers only, so
// the result is the same with every compiler and CPU whatever width `long double` has.
//
// Requires 0 <= factor < 2^31 and 0 < halfWidth < 2 x distance <= 2 x halfWidth: a reduction is
// only made for scores of 49 or less, so distance / halfWidth > 1/2 always holds. Outside that
// domain the result is unspecified (but never undefined behaviour). Allocates nothing.
std::int32_t reduceFactor(std::int32_t factor, std::int16_t distance, std::int16_t halfWidth);

}  // namespace habcalc

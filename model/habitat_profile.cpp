/*
 * Orders two bounds and caps them, so 120 and 40 give 40..100, while one negative bound makes the
 * whole range immune.
 */
#include "model/habitat_profile.h"

#include <algorithm>

namespace habcalc {

void rangeFromPair(ToleranceRange& range, std::int16_t a, std::int16_t b) {
    if (a < 0 || b < 0) {
        range = kImmuneRange;
        return;
    }
    const std::int32_t low = std::min<std::int32_t>(a, b);
    const std::int32_t high = std::max<std::int32_t>(a, b);
    range = {std::min(low, kScaleMax), std::min(high, kScaleMax)};
}

}  // namespace habcalc

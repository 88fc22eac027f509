#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/factor_step.h"
#include "model/habitat_profile.h"
#include "model/planet_value.h"

namespace habcalc {

// What one dimension gives a planet, as far as any figure of a survey can tell: outside its range
// (whatever the penalty, the planet lands in counter 0), or inside with a score and, for a score
// of 49 or less, a factor step. Inside, both depend only on the quotient distance / halfWidth and
// both fall as it rises; so the outcomes form one chain, numbered from the worst (outside, level
// 0) to the best (score 100, which immunity gives too). A planet's value never falls when one
// dimension's outcome moves up the chain and the others stay: its sum of squares rises or stays,
// each factor step keeps at least as much, and the value rises with both.
using OutcomeLevel = std::uint16_t;
inline constexpr OutcomeLevel kOutsideLevel = 0;

// The largest half-width of a range on the 0..100 scale, and the largest distance of a grid value
// from a centre on it.
inline constexpr std::int16_t kLargestHalfWidth = 50;
inline constexpr std::int16_t kLargestDistance = 100;

// What a level adds to a planet inside every range.
struct LevelEffect {
    std::int32_t score;   // 0..100
    std::int32_t square;  // score x score
    bool reduces;         // score <= 49: the factor is stepped down
    FactorStep step;      // meaningful when `reduces`
};

// Every level, worst first: index 0 is outside (its effect unused).
const std::vector<LevelEffect>& outcomeLevels();

inline OutcomeLevel topLevel() {
    return static_cast<OutcomeLevel>(outcomeLevels().size() - 1);
}

// The level of a value at `distance` from the centre of a range whose half-width on its side is
// `halfWidth` (0..kLargestHalfWidth); outside when the distance is larger.
OutcomeLevel levelOf(std::int16_t distance, std::int16_t halfWidth);

// The level of an outcome as dimensionOutcome gives it.
OutcomeLevel levelOf(const DimensionOutcome& outcome);

// The best level with the same score as `level`: a level no worse, which bounds from above what
// any level of that score gives. Levels of one score differ only in their factor step, so a
// survey over rounded-up levels costs far less and overstates a figure only a little.
OutcomeLevel roundedUp(OutcomeLevel level);

// A planet's value from one level per dimension (Grav, Temp, Rad), as planetValue gives it for
// the outcomes they stand for; -1 when any is outside.
std::int16_t valueOfLevels(OutcomeLevel grav, OutcomeLevel temp, OutcomeLevel rad);

}  // namespace habcalc

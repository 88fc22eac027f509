#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace habcalc {

// Dimensions in the one order used everywhere: arrays, input order, console lines.
enum Dimension : std::size_t { kGrav = 0, kTemp = 1, kRad = 2 };
inline constexpr std::size_t kDimensionCount = 3;
inline constexpr std::array<std::string_view, kDimensionCount> kDimensionNames{"Grav", "Temp",
                                                                               "Rad"};

// One dimension's tolerated range on the 0..100 scale. A negative `low` marks the dimension
// immune (any value is fine); `high` is then not consulted.
struct ToleranceRange {
    std::int32_t low;
    std::int32_t high;
};

inline constexpr ToleranceRange kImmuneRange{-1, -1};

// The top of the 0..100 scale: the highest bound, planet value and score there is.
inline constexpr std::int32_t kScaleMax = 100;

constexpr bool isImmune(const ToleranceRange& range) {
    return range.low < 0;
}

using TerraformAmounts = std::array<std::int16_t, kDimensionCount>;

// A negative terraforming amount switches terraforming off for its dimension.
constexpr bool isTerraformingOff(std::int16_t amount) {
    return amount < 0;
}

// A habitat profile: per dimension a range (or immunity) and a terraforming amount. An amount
// of 0 or more lets a planet's value move toward the centre of the range by up to that much; a
// negative amount switches terraforming off and scores the current value as it is.
struct HabitatProfile {
    std::array<ToleranceRange, kDimensionCount> ranges;
    TerraformAmounts terraform;
};

inline constexpr HabitatProfile kDefaultProfile{
    {{{30, 70}, {30, 70}, {30, 70}}},
    {0, 0, 0},
};

// Builds a range from two bounds given in either order. A negative bound (either one) makes
// the range immune (-1, -1); otherwise the bounds are ordered and each is capped at 100, so
// the result always satisfies 0 <= low <= high <= 100. Equal bounds give a range of width 0.
void rangeFromPair(ToleranceRange& range, std::int16_t a, std::int16_t b);

}  // namespace habcalc

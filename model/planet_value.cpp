#include "planet_value.h"

#include <algorithm>

#include "factor_step.h"

namespace habcalc {
namespace {

constexpr std::int32_t kFullFactor = 10000;  // the factor as 10000ths, so 10000 leaves X whole
constexpr std::int32_t kPerfectScore = 100;
constexpr std::int32_t kReducingScore = 49;  // a score at or below this also lowers the factor
constexpr std::int32_t kMinimumPenalty = 15;
constexpr std::int32_t kMaxSumOfSquares = 3 * kPerfectScore * kPerfectScore;

// Where a value lies relative to the centre of its range, and how much room that side has.
struct Placement {
    std::int16_t distance;
    std::int16_t halfWidth;
};

// What the dimensions add up to; each dimension adds to one of penalty or squares.
struct Tally {
    std::int32_t factor = kFullFactor;
    std::int32_t penalty = 0;
    std::int32_t squares = 0;
};

std::int16_t centreOf(const ToleranceRange& range) {
    return static_cast<std::int16_t>((range.low + range.high) / 2);
}

// Without terraforming the half-width is the one on the value's own side of the centre.
Placement placeUntouched(const ToleranceRange& range, std::int16_t centre, std::int16_t value) {
    if (value > centre) {
        return {static_cast<std::int16_t>(value - centre),
                static_cast<std::int16_t>(range.high - centre)};
    }
    return {static_cast<std::int16_t>(centre - value),
            static_cast<std::int16_t>(centre - range.low)};
}

// The base value may be moved toward the centre by up to `amount`; the distance left is the
// smaller of the current value's distance and the distance at that reach, and 0 once the reach
// passes the centre or base and current lie on opposite sides of it. The reach is held in 32
// bits: an amount near 32767 must not wrap around and take the terraforming away.
std::int16_t terraformedDistance(std::int16_t current, std::int16_t base, std::int16_t amount,
                                 std::int16_t centre) {
    const auto currentOffset = static_cast<std::int16_t>(current - centre);
    const auto baseOffset = static_cast<std::int16_t>(base - centre);
    const std::int32_t reach = baseOffset <= 0 ? base + amount : base - amount;
    const std::int32_t reachOffset = reach - centre;
    if (currentOffset <= 0) {
        if (baseOffset > 0 || reachOffset > 0) {
            return 0;
        }
        return static_cast<std::int16_t>(reachOffset <= currentOffset ? -currentOffset
                                                                      : -reachOffset);
    }
    if (baseOffset < 0 || reachOffset < 0) {
        return 0;
    }
    return static_cast<std::int16_t>(std::min<std::int32_t>(reachOffset, currentOffset));
}

// With terraforming only the lower half-width counts, on both sides of the centre.
Placement placeTerraformed(const ToleranceRange& range, std::int16_t centre, std::int16_t current,
                           std::int16_t base, std::int16_t amount) {
    return {terraformedDistance(current, base, amount, centre),
            static_cast<std::int16_t>(centre - range.low)};
}

// 100 on the centre down to 0 on the bound; a range with no room scores its centre 100.
std::int32_t insideScore(const Placement& place) {
    if (place.halfWidth == 0) {
        return kPerfectScore;
    }
    return kPerfectScore - (place.distance * kPerfectScore) / place.halfWidth;
}

void addDimension(Tally& tally, const Placement& place) {
    if (place.distance > place.halfWidth) {
        tally.penalty += std::max<std::int32_t>(kMinimumPenalty, place.distance - place.halfWidth);
        return;
    }
    const std::int32_t score = insideScore(place);
    tally.squares += score * score;
    if (score <= kReducingScore) {
        tally.factor = reduceFactor(tally.factor, place.distance, place.halfWidth);
    }
}

std::int16_t valueOf(const Tally& tally) {
    if (tally.penalty != 0) {
        return static_cast<std::int16_t>(-tally.penalty);
    }
    return static_cast<std::int16_t>(tally.factor * rootOfMeanSquare(tally.squares) / kFullFactor);
}

}  // namespace

std::int32_t rootOfMeanSquare(std::int32_t sumOfSquares) {
    if (sumOfSquares < 0 || sumOfSquares > kMaxSumOfSquares) {
        return 0;
    }
    // The largest k with k - 0.9 <= sqrt(S / 3), i.e. 3 x (10k - 9)^2 <= 100 x S; equality
    // never happens (10k - 9 ends in 1), so no tie can depend on rounding.
    std::int32_t lo = 0;
    std::int32_t hi = kPerfectScore;
    while (lo < hi) {
        const std::int32_t k = (lo + hi + 1) / 2;
        const std::int32_t tenthsOff = 10 * k - 9;
        if (3 * tenthsOff * tenthsOff <= 100 * sumOfSquares) {
            lo = k;
        } else {
            hi = k - 1;
        }
    }
    return lo;
}

std::int16_t planetValue(const ProfileRanges& ranges, const PlanetSample& sample,
                         const TerraformAmounts& amounts) {
    Tally tally;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        const ToleranceRange& range = ranges[i];
        if (isImmune(range)) {
            tally.squares += kPerfectScore * kPerfectScore;
            continue;
        }
        const std::int16_t centre = centreOf(range);
        const std::int16_t current = sample[i];
        const std::int16_t amount = amounts[i];
        addDimension(tally, amount < 0 ? placeUntouched(range, centre, current)
                                       : placeTerraformed(range, centre, current,
                                                          sample[kBaseOffset + i], amount));
    }
    return valueOf(tally);
}

}  // namespace habcalc

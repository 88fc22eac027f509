#include "model/planet_value.h"

#include <algorithm>
#include <array>

#include "model/factor_step.h"

namespace habcalc {
namespace {

constexpr std::int32_t kReducingScore = 49;  // a score at or below this also lowers the factor
constexpr std::int32_t kMinimumPenalty = 15;

// Where a value lies relative to the centre of its range, and how much room that side has.
struct Placement {
    std::int16_t distance;
    std::int16_t halfWidth;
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
        return kScaleMax;
    }
    return kScaleMax - (place.distance * kScaleMax) / place.halfWidth;
}

}  // namespace

DimensionOutcome dimensionOutcome(const ToleranceRange& range, std::int16_t current,
                                  std::int16_t base, std::int16_t amount) {
    if (isImmune(range)) {
        return {true, 0, 0, 0, 0, kScaleMax, kScaleMax * kScaleMax, false, {}};
    }
    const std::int16_t centre = centreOf(range);
    const Placement place = isTerraformingOff(amount)
                                ? placeUntouched(range, centre, current)
                                : placeTerraformed(range, centre, current, base, amount);
    DimensionOutcome outcome{false, centre, place.distance, place.halfWidth, 0, 0, 0, false, {}};
    if (place.distance > place.halfWidth) {
        outcome.penalty = std::max<std::int32_t>(kMinimumPenalty, place.distance - place.halfWidth);
        return outcome;
    }
    outcome.score = insideScore(place);
    outcome.square = outcome.score * outcome.score;
    if (outcome.score <= kReducingScore) {
        outcome.reduces = true;
        outcome.step = factorStepFor(place.distance, place.halfWidth);
    }
    return outcome;
}

namespace {

// What the three dimensions add up to.
struct Totals {
    std::int32_t factor = kFullFactor;
    std::int32_t penalty = 0;
    std::int32_t squares = 0;
};

// Goes through the dimensions in order, showing `watch` each outcome and the factor after it.
// The plain value passes a watcher that does nothing, which the compiler drops.
template <typename Watcher>
Totals addUpDimensions(const ProfileRanges& ranges, const PlanetSample& sample,
                       const TerraformAmounts& amounts, Watcher watch) {
    Totals totals;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        const DimensionOutcome outcome =
            dimensionOutcome(ranges[i], sample.current[i], sample.base[i], amounts[i]);
        totals.penalty += outcome.penalty;
        totals.squares += outcome.square;
        if (outcome.reduces) {
            totals.factor = applyFactorStep(totals.factor, outcome.step);
        }
        watch(i, outcome, totals.factor);
    }
    return totals;
}

std::int16_t valueOf(const Totals& totals) {
    if (totals.penalty != 0) {
        return static_cast<std::int16_t>(-totals.penalty);
    }
    return habitableValue(totals.factor, totals.squares);
}

}  // namespace

PlanetExplanation explainPlanetValue(const ProfileRanges& ranges, const PlanetSample& sample,
                                     const TerraformAmounts& amounts) {
    PlanetExplanation explanation{};
    const Totals totals = addUpDimensions(
        ranges, sample, amounts,
        [&explanation](std::size_t i, const DimensionOutcome& outcome, std::int32_t factor) {
            explanation.dimensions[i] = outcome;
            explanation.factorAfter[i] = factor;
        });
    explanation.penalty = totals.penalty;
    explanation.squares = totals.squares;
    explanation.root = totals.penalty != 0 ? 0 : rootOfMeanSquare(totals.squares);
    explanation.value = valueOf(totals);
    return explanation;
}

std::int16_t planetValue(const ProfileRanges& ranges, const PlanetSample& sample,
                         const TerraformAmounts& amounts) {
    return valueOf(addUpDimensions(ranges, sample, amounts,
                                   [](std::size_t, const DimensionOutcome&, std::int32_t) {}));
}

}  // namespace habcalc

/*
 * Prices habitat designs and tests them against the player's limits, one dimension at a time. A
 * dimension's range and terraforming amount are each looked up in a price table or given a fixed
 * price, and designCost sums these over the dimensions. withinLimits works apart from the prices,
 * joining the checks of ranges, amounts and planets lived on. A part that is not for sale gives an
 * empty optional, which passes up through every sum. The functions keep no state, so they can be
 * called in any order.
 */
#include "explore/costs/cost_model.h"

#include <algorithm>

namespace habcalc {
namespace {

// n / d rounded to the nearest integer, a half upward, for d > 0: floor((2n + d) / 2d).
Cost roundedQuotient(Cost numerator, Cost denominator) {
    // Division cuts toward zero, so a negative remainder means the quotient is one above the
    // floor. For -5 / 3, twice is -7 and the divisor 6: quotient -1, remainder -1, result -2. For
    // -3 / 2, twice is -4 and the divisor 4: no remainder, result -1, the half rounded upward.
    const Cost twice = 2 * numerator + denominator;
    const Cost divisor = 2 * denominator;
    const Cost quotient = twice / divisor;
    return twice % divisor < 0 ? quotient - 1 : quotient;
}

CostTable tableOf(std::initializer_list<CostPoint> points) {
    return CostTable{std::vector<CostPoint>(points)};
}

constexpr Cost points(Cost whole) {
    return whole * kHundredthsPerPoint;
}

bool within(const NumberLimit& limit, std::int32_t value) {
    return value >= limit.lowest && value <= limit.highest;
}

}  // namespace

std::optional<Cost> costAt(const CostTable& table, std::int32_t at) {
    const std::vector<CostPoint>& p = table.points;
    if (p.empty() || at < p.front().at || at > p.back().at) {
        return std::nullopt;
    }
    // The range check above guarantees that a point at or after `at` exists, so `to` is never the
    // end and can be read.
    const auto to =
        std::lower_bound(p.begin(), p.end(), at,
                         [](const CostPoint& point, std::int32_t x) { return point.at < x; });
    if (to->at == at) {
        return to->cost;
    }
    // `to` cannot be the first point here: `at` is not below the first point, and an equal one has
    // returned already. So there is a point before it.
    const CostPoint& from = *(to - 1);
    // With the default widths, 30 lies between 20 (1000 hundredths) and 40 (2500): 1000 + 1500 *
    // 10 / 20 = 1750, or 17.5 points. Strictly increasing points keep the divisor above 0.
    return from.cost + roundedQuotient((to->cost - from.cost) * (at - from.at), to->at - from.at);
}

std::array<NumberLimit, kInputNumberCount> openLimits() {
    std::array<NumberLimit, kInputNumberCount> limits{};
    for (std::size_t i = 0; i < kInputNumberCount; ++i) {
        limits[i] =
            i < kFirstAmount ? NumberLimit{-1, kScaleMax} : NumberLimit{-1, kLargestSearchedAmount};
    }
    return limits;
}

CostModel defaultCostModel() {
    const DimensionCosts costs{
        tableOf({{0, 0},
                 {20, points(10)},
                 {40, points(25)},
                 {60, points(45)},
                 {80, points(70)},
                 {100, points(100)}}),
        points(150),
        tableOf({{0, 0},
                 {10, points(8)},
                 {20, points(20)},
                 {30, points(40)},
                 {50, points(100)},
                 {100, points(300)}}),
        0,
    };
    return CostModel{{costs, costs, costs}, std::nullopt, openLimits(), {}, {}};
}

std::optional<Cost> rangeCost(const DimensionCosts& costs, const ToleranceRange& range) {
    // Immunity is tested first, so that the bounds of an immune range are never priced as a width.
    return isImmune(range) ? costs.immune : costAt(costs.width, range.high - range.low);
}

std::optional<Cost> amountCost(const DimensionCosts& costs, std::int16_t amount) {
    return isTerraformingOff(amount) ? costs.terraformOff : costAt(costs.terraform, amount);
}

std::optional<Cost> settingCost(const DimensionCosts& costs, const ToleranceRange& range,
                                std::int16_t amount) {
    const std::optional<Cost> forRange = rangeCost(costs, range);
    const std::optional<Cost> forAmount = amountCost(costs, amount);
    // This asks whether the costs are present, not whether they are above 0: a part that costs 0
    // is for sale.
    if (!forRange || !forAmount) {
        return std::nullopt;
    }
    return *forRange + *forAmount;
}

std::optional<Cost> designCost(const CostModel& model, const HabitatProfile& profile) {
    Cost total = 0;
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        const std::optional<Cost> cost =
            settingCost(model.dimensions[d], profile.ranges[d], profile.terraform[d]);
        if (!cost) {
            return std::nullopt;
        }
        total += *cost;
    }
    // The model's budget is not compared here; a design above it still gets its cost.
    return total;
}

bool rangeWithinLimits(const CostModel& model, std::size_t dimension, const ToleranceRange& range) {
    const std::optional<std::int16_t>& value = model.mustContain[dimension];
    if (value && !isImmune(range) && (*value < range.low || *value > range.high)) {
        return false;
    }
    // An immune range is written -1 -1.
    const std::int32_t low = isImmune(range) ? -1 : range.low;
    const std::int32_t high = isImmune(range) ? -1 : range.high;
    // The limits hold two entries for each dimension, the lower bound's and then the upper's, so
    // dimension 1 uses kFirstBound + 2 and kFirstBound + 3.
    return within(model.limits[kFirstBound + 2 * dimension], low) &&
           within(model.limits[kFirstBound + 2 * dimension + 1], high);
}

bool amountWithinLimits(const CostModel& model, std::size_t dimension, std::int16_t amount) {
    // Any negative amount means off, so it is turned into -1 before the test. An amount of -7
    // would otherwise fail a limit of -1..20 that allows off.
    return within(model.limits[kFirstAmount + dimension], isTerraformingOff(amount) ? -1 : amount);
}

bool settingLetsLive(const CostModel& model, std::size_t dimension, const ToleranceRange& range,
                     std::int16_t amount) {
    // With no planets lived on, all_of is true and every setting passes.
    return std::all_of(model.liveOn.begin(), model.liveOn.end(), [&](const PlanetPoint& planet) {
        const std::int16_t value = planet[dimension];
        const DimensionOutcome outcome = dimensionOutcome(range, value, value, amount);
        return outcome.penalty == 0 && outcome.score >= kLivingScore;
    });
}

bool withinLimits(const CostModel& model, const HabitatProfile& profile) {
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        // The planets need the range and the amount together, since terraforming can bring a value
        // into the range; the other two checks look at one part alone.
        if (!rangeWithinLimits(model, d, profile.ranges[d]) ||
            !amountWithinLimits(model, d, profile.terraform[d]) ||
            !settingLetsLive(model, d, profile.ranges[d], profile.terraform[d])) {
            return false;
        }
    }
    return true;
}

}  // namespace habcalc

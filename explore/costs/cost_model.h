#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/habitat_profile.h"
#include "model/input_numbers.h"
#include "model/planet_value.h"

namespace habcalc {

// What the parts of a design cost the player, and which designs the player allows: the model a
// search for the best design within a budget works on. Costs are exact: whole hundredths of a
// point held in integers, so every sum and comparison, and so every tie, comes out the same on
// every machine.
using Cost = std::int64_t;
inline constexpr Cost kHundredthsPerPoint = 100;

// The most a cost may be, in points either way: far beyond any real price, and small enough that
// no sum or interpolation of costs can overflow.
inline constexpr Cost kLargestCostPoints = 1'000'000'000;
inline constexpr Cost kLargestCost = kLargestCostPoints * kHundredthsPerPoint;

// A budget held within what any sum of costs can reach, so that no difference of a budget and
// costs can overflow: a budget beyond every design's cost buys them all, one below every cost
// buys none.
constexpr Cost heldBudget(Cost budget) {
    constexpr Cost kFarBeyond = 4 * kLargestCost;
    return budget < -kFarBeyond ? -kFarBeyond : budget > kFarBeyond ? kFarBeyond : budget;
}

// One point of a price table: what the width or amount `at` costs.
struct CostPoint {
    std::int32_t at;
    Cost cost;
    bool operator==(const CostPoint&) const = default;
};

// A price table: points by strictly increasing `at`. Between two points the cost is linear,
// rounded to the nearest hundredth (a half upward); before the first point and after the last
// nothing is for sale.
struct CostTable {
    std::vector<CostPoint> points;
    bool operator==(const CostTable&) const = default;
};

// The cost at `at`, or none where the table sells nothing.
std::optional<Cost> costAt(const CostTable& table, std::int32_t at);

// What one dimension's parts cost. The width of a range is high - low (0..100). An immune
// dimension pays `immune` instead of a width; none: immunity is not for sale. The terraforming
// amount is priced by `terraform` (amounts outside it are not for sale), and terraforming off
// (a negative amount) costs `terraformOff`; none: off is not for sale.
struct DimensionCosts {
    CostTable width;
    std::optional<Cost> immune;
    CostTable terraform;
    std::optional<Cost> terraformOff;
    bool operator==(const DimensionCosts&) const = default;
};

// The values one of the nine numbers may take, both included. A bound's -1 stands for immunity
// (the search writes an immune dimension as -1 -1) and an amount's -1 for terraforming off.
struct NumberLimit {
    std::int16_t lowest;
    std::int16_t highest;
    bool operator==(const NumberLimit&) const = default;
};

// The largest amount a search tries where the player sets no limit: from 99 on, every grid value
// reaches the centre of any range, so larger amounts change nothing.
inline constexpr std::int16_t kLargestSearchedAmount = 100;

// The least score a planet the player lives on ("live on G T R") must have in every dimension, as
// planetValue scores it: inside the range, terraforming counted (an immune dimension scores 100).
// A score of 6 in each dimension is the least that puts a planet's value above 0 whatever its
// three outcomes are, while one of 5 in each can leave it at 0 inside every range
// (tests/explore/costs/live_on_test.cpp holds both). A rule of each dimension on its own, so that a
// search keeps it by leaving out the settings that break it.
inline constexpr std::int32_t kLivingScore = 6;

struct CostModel {
    std::array<DimensionCosts, kDimensionCount> dimensions;
    std::optional<Cost> budget;
    // In kInputNumberNames' order; a bound's limit applies to the lower bound for _1 and the upper
    // for _2, as a design's numbers are written (low first).
    std::array<NumberLimit, kInputNumberCount> limits;
    // A value each dimension's range must hold (an immune dimension holds every value); none: any.
    std::array<std::optional<std::int16_t>, kDimensionCount> mustContain;
    // The planets the player lives on, each value 1..99: every one must score at least
    // kLivingScore in every dimension.
    std::vector<PlanetPoint> liveOn;
    bool operator==(const CostModel&) const = default;
};

// The limits where the player sets none: bounds -1..100, amounts -1..kLargestSearchedAmount.
std::array<NumberLimit, kInputNumberCount> openLimits();

// The costs where the player gives none, the same in each dimension (designs/costs.txt writes
// them out): a range's width 0 to 100 for 0 to 100 points, dearer per unit as it widens;
// immunity 150; terraforming 0 to 100 units for 0 to 300 points, dearer per unit too; off free.
// No budget, no limits.
CostModel defaultCostModel();

// The cost of `profile` under `model`, or none when one of its parts is not for sale. Limits are
// not consulted (see withinLimits).
std::optional<Cost> designCost(const CostModel& model, const HabitatProfile& profile);

// The cost of one dimension's setting (a range as rangeFromPair builds it, and an amount), and of
// its range and its amount alone; none where the part is not for sale.
std::optional<Cost> settingCost(const DimensionCosts& costs, const ToleranceRange& range,
                                std::int16_t amount);
std::optional<Cost> rangeCost(const DimensionCosts& costs, const ToleranceRange& range);
std::optional<Cost> amountCost(const DimensionCosts& costs, std::int16_t amount);

// Whether `profile` keeps to the model's limits, must-contain values and planets lived on.
bool withinLimits(const CostModel& model, const HabitatProfile& profile);

// The same for one dimension's range (its bounds' limits and its must-contain value) and for its
// terraforming amount.
bool rangeWithinLimits(const CostModel& model, std::size_t dimension, const ToleranceRange& range);
bool amountWithinLimits(const CostModel& model, std::size_t dimension, std::int16_t amount);

// Whether one dimension's setting lets every planet of `model.liveOn` score at least kLivingScore
// in that dimension.
bool settingLetsLive(const CostModel& model, std::size_t dimension, const ToleranceRange& range,
                     std::int16_t amount);

}  // namespace habcalc

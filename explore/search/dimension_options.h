#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "explore/costs/cost_model.h"
#include "explore/search/level_weights.h"
#include "model/habitat_profile.h"
#include "survey/survey.h"

namespace habcalc {

// One dimension's setting as a search tries it.
struct DimensionOption {
    DimensionSetting setting;  // an immune range is kImmuneRange, terraforming off -1
    Cost cost;
    LevelWeights weights;
};

// The order that settles ties between settings of equal cost: the range whose centre lies
// nearer 50 first (an immune dimension counts as centred), then by the numbers they write: lower
// bound, upper bound, then amount, each smaller first (-1 for immune and for off).
bool tiedBefore(const DimensionSetting& a, const DimensionSetting& b);

// The settings of one dimension that a search needs, cheapest first (ties in tiedBefore order):
// every setting the model sells and allows, less those that another setting beats for every
// monotone figure: one that costs less and gives outcomes at least as high, or costs the same,
// gives outcomes at least as high and comes first in tiedBefore order. So for every design the
// model allows, a design of these settings is at least as good, costs no more and, where it is as
// good and costs as much, comes first in the tie order.
//
// Of the ranges of one width and amount only the one whose centre lies nearest 50 can be needed:
// the grid's weights are symmetric about 50 and never rise away from it, so moving a range by one
// toward 50 never lowers the weight at or above any level (and the moved range comes first in
// tiedBefore order).
std::vector<DimensionOption> dimensionOptions(const CostModel& model, std::size_t dimension);

// The same among the given settings alone (each with its range as rangeFromPair builds it and
// an amount, -1 for off), those the model does not sell left out; limits are not consulted.
std::vector<DimensionOption> optionsAmong(const CostModel& model, std::size_t dimension,
                                          const std::vector<DimensionSetting>& settings);

// How many settings of one dimension the model sells and allows: each pair of bounds (or
// immunity) with each amount (or off), as the nine numbers write them.
std::uint64_t settingCount(const CostModel& model, std::size_t dimension);

}  // namespace habcalc

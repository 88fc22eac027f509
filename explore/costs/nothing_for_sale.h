#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "explore/costs/cost_model.h"

namespace habcalc {

// Why a cost model sells no design at all: one of the dimensions has no setting that is both
// for sale and within the limits, and this is the part of it that has none.
enum class UnsoldPart {
    kNoRangeAllowed,       // the bounds' limits and the must-contain value leave no range at all
    kOnlyImmunityAllowed,  // they leave immunity alone, which has no price
    kNoRangePriced,        // they leave ranges, none of whose widths (nor immunity) has a price
    kNoAmountPriced,       // no terraforming amount (nor off) within the amount's limit has a price
    kNoSettingLetsLive,    // no setting for sale within the limits lets the planets lived on
                           // score kLivingScore in it
};

struct NothingForSale {
    std::size_t dimension;
    UnsoldPart part;
};

// The first dimension, in Grav, Temp, Rad order, that keeps the model from selling any design, and
// why; none when every dimension has a setting for sale within the limits (so that a design is
// for sale, whatever it costs).
std::optional<NothingForSale> whyNothingForSale(const CostModel& model);

}  // namespace habcalc

#include "explore/costs/nothing_for_sale.h"

namespace habcalc {
namespace {

std::optional<UnsoldPart> unsoldRange(const CostModel& model, std::size_t dimension) {
    const DimensionCosts& costs = model.dimensions[dimension];
    const bool immunityAllowed = rangeWithinLimits(model, dimension, kImmuneRange);
    bool rangeAllowed = false;
    bool priced = immunityAllowed && costs.immune;
    for (std::int32_t low = 0; low <= kScaleMax && !priced; ++low) {
        for (std::int32_t high = low; high <= kScaleMax && !priced; ++high) {
            const ToleranceRange range{low, high};
            if (rangeWithinLimits(model, dimension, range)) {
                rangeAllowed = true;
                priced = rangeCost(costs, range).has_value();
            }
        }
    }
    if (priced) {
        return std::nullopt;
    }
    if (!rangeAllowed) {
        return immunityAllowed ? UnsoldPart::kOnlyImmunityAllowed : UnsoldPart::kNoRangeAllowed;
    }
    return UnsoldPart::kNoRangePriced;
}

bool amountForSale(const CostModel& model, std::size_t dimension) {
    const NumberLimit& limit = model.limits[kFirstAmount + dimension];
    for (std::int32_t amount = limit.lowest; amount <= limit.highest; ++amount) {
        const auto held = static_cast<std::int16_t>(amount);
        if (amountWithinLimits(model, dimension, held) &&
            amountCost(model.dimensions[dimension], held)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<NothingForSale> whyNothingForSale(const CostModel& model) {
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        if (const std::optional<UnsoldPart> part = unsoldRange(model, d)) {
            return NothingForSale{d, *part};
        }
        if (!amountForSale(model, d)) {
            return NothingForSale{d, UnsoldPart::kNoAmountPriced};
        }
    }
    return std::nullopt;
}

}  // namespace habcalc

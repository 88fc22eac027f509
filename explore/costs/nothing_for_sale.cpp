/*
 * Searches a cost model, dimension by dimension, for a setting that is both priced and within the
 * limits, and names the first thing that leaves a dimension without one. It tries whole-number
 * ranges and amounts one after another instead of reasoning about the price tables, and leaves the
 * rules to the pricing and limit functions. The checks go from ranges alone to amounts alone to
 * the two together, so a failure of the combination is reported only when each half can be bought
 * by itself.
 */
#include "explore/costs/nothing_for_sale.h"

#include <algorithm>
#include <vector>

namespace habcalc {
namespace {

std::optional<UnsoldPart> unsoldRange(const CostModel& model, std::size_t dimension) {
    const DimensionCosts& costs = model.dimensions[dimension];
    const bool immunityAllowed = rangeWithinLimits(model, dimension, kImmuneRange);
    bool rangeAllowed = false;
    // A permitted immunity with a price settles the question at once, as `priced` then keeps both
    // loops from starting. Otherwise they try up to 5151 pairs with 0 <= low <= high <= 100.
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
    // `rangeAllowed` is conclusive here: without a priced range the loops have run through all the
    // pairs.
    if (!rangeAllowed) {
        return immunityAllowed ? UnsoldPart::kOnlyImmunityAllowed : UnsoldPart::kNoRangeAllowed;
    }
    return UnsoldPart::kNoRangePriced;
}

bool amountForSale(const CostModel& model, std::size_t dimension) {
    const NumberLimit& limit = model.limits[kFirstAmount + dimension];
    // The counter has 32 bits so that it can step past a limit of 32767 and end the loop; 16 bits
    // cannot hold 32768.
    for (std::int32_t amount = limit.lowest; amount <= limit.highest; ++amount) {
        const auto held = static_cast<std::int16_t>(amount);
        if (amountWithinLimits(model, dimension, held) &&
            amountCost(model.dimensions[dimension], held)) {
            return true;
        }
    }
    return false;
}

// The amounts for sale within the limit, one for each outcome they can give: from 99 on, every
// planet lived on reaches the centre of any range, so one such amount stands for all.
std::vector<std::int16_t> amountsForSale(const CostModel& model, std::size_t dimension) {
    const NumberLimit& limit = model.limits[kFirstAmount + dimension];
    std::vector<std::int16_t> amounts;
    bool farAmount = false;
    for (std::int32_t amount = limit.lowest; amount <= limit.highest && !farAmount; ++amount) {
        const auto held = static_cast<std::int16_t>(amount);
        if (amountCost(model.dimensions[dimension], held)) {
            amounts.push_back(held);
            // An amount ends the search only if it has a price: where prices begin at 150, the
            // unpriced 99 to 149 are passed over and 150 is kept as the one far amount.
            farAmount = amount >= kScaleMax - 1;
        }
    }
    return amounts;
}

bool settingLetsLiveForSale(const CostModel& model, std::size_t dimension) {
    const std::vector<std::int16_t> amounts = amountsForSale(model, dimension);
    // The tests of the range alone come first, so the amounts are tried only with a range that can
    // be bought. An empty list of amounts gives false.
    const auto lets = [&](const ToleranceRange& range) {
        return rangeWithinLimits(model, dimension, range) &&
               rangeCost(model.dimensions[dimension], range) &&
               std::any_of(amounts.begin(), amounts.end(), [&](std::int16_t amount) {
                   return settingLetsLive(model, dimension, range, amount);
               });
    };
    if (lets(kImmuneRange)) {
        return true;
    }
    for (std::int32_t low = 0; low <= kScaleMax; ++low) {
        for (std::int32_t high = low; high <= kScaleMax; ++high) {
            if (lets({low, high})) {
                return true;
            }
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
        if (!settingLetsLiveForSale(model, d)) {
            return NothingForSale{d, UnsoldPart::kNoSettingLetsLive};
        }
    }
    return std::nullopt;
}

}  // namespace habcalc

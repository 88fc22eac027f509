#include "explore/search/dimension_options.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "survey/grid.h"

namespace habcalc {
namespace {

// The lower bounds a range of `width` may have under the model's limits, as an interval; empty
// when lowest > highest.
struct LowBounds {
    std::int32_t lowest;
    std::int32_t highest;
};

LowBounds lowBounds(const CostModel& model, std::size_t dimension, std::int32_t width) {
    const NumberLimit& low = model.limits[kFirstBound + 2 * dimension];
    const NumberLimit& high = model.limits[kFirstBound + 2 * dimension + 1];
    LowBounds bounds{
        std::max<std::int32_t>({0, low.lowest, high.lowest - width}),
        std::min<std::int32_t>({kScaleMax - width, low.highest, high.highest - width})};
    if (const std::optional<std::int16_t>& value = model.mustContain[dimension]) {
        bounds.lowest = std::max<std::int32_t>(bounds.lowest, *value - width);
        bounds.highest = std::min<std::int32_t>(bounds.highest, *value);
    }
    return bounds;
}

// The same narrowed to the lows whose range of `width`, with `amount`, lets every planet lived on
// score enough (settingLetsLive): for each planet that holds for the ranges whose centre lies
// within some distance of it, and the centre moves with the low, so they form an interval.
LowBounds livingLowBounds(const CostModel& model, std::size_t dimension, std::int32_t width,
                          std::int16_t amount) {
    LowBounds bounds = lowBounds(model, dimension, width);
    const auto lets = [&](std::int32_t low) {
        return settingLetsLive(model, dimension, {low, low + width}, amount);
    };
    while (bounds.lowest <= bounds.highest && !lets(bounds.lowest)) {
        ++bounds.lowest;
    }
    while (bounds.lowest <= bounds.highest && !lets(bounds.highest)) {
        --bounds.highest;
    }
    return bounds;
}

bool allowsImmunity(const CostModel& model, std::size_t dimension) {
    const NumberLimit& low = model.limits[kFirstBound + 2 * dimension];
    const NumberLimit& high = model.limits[kFirstBound + 2 * dimension + 1];
    return low.lowest <= -1 && low.highest >= -1 && high.lowest <= -1 && high.highest >= -1;
}

// The farthest a grid value lies from the centre of any range on the scale: an amount of this or
// more brings every grid value to the centre of every range, so all such amounts give every
// setting the same outcomes.
constexpr std::int32_t kAmountReachingEveryCentre =
    std::max<std::int32_t>(kGridLast, kScaleMax - kGridFirst);

// The amounts the model sells and allows, -1 (off) first; `all` every one, otherwise of those
// from kAmountReachingEveryCentre on only the cheapest (the smallest of equal cost), the only one
// a search can need.
std::vector<std::int16_t> amountsFor(const CostModel& model, std::size_t dimension, bool all) {
    const DimensionCosts& costs = model.dimensions[dimension];
    const NumberLimit& limit = model.limits[kFirstAmount + dimension];
    std::vector<std::int16_t> amounts;
    if (costs.terraformOff && limit.lowest <= -1 && limit.highest >= -1) {
        amounts.push_back(-1);
    }
    std::optional<std::int16_t> cheapestFar;
    std::optional<Cost> cheapestFarCost;
    for (std::int32_t amount = std::max<std::int32_t>(0, limit.lowest); amount <= limit.highest;
         ++amount) {
        const std::optional<Cost> cost = costAt(costs.terraform, amount);
        if (!cost) {
            continue;
        }
        if (all || amount < kAmountReachingEveryCentre) {
            amounts.push_back(static_cast<std::int16_t>(amount));
        } else if (!cheapestFarCost || *cost < *cheapestFarCost) {
            cheapestFar = static_cast<std::int16_t>(amount);
            cheapestFarCost = cost;
        }
    }
    if (cheapestFar) {
        amounts.push_back(*cheapestFar);
    }
    return amounts;
}

std::vector<DimensionOption> immuneOptions(const CostModel& model, std::size_t dimension,
                                           const std::vector<std::int16_t>& amounts) {
    const DimensionCosts& costs = model.dimensions[dimension];
    if (!costs.immune || !allowsImmunity(model, dimension) || amounts.empty()) {
        return {};
    }
    // Every amount gives an immune dimension the same outcomes: only the cheapest is needed.
    DimensionOption best{
        {kImmuneRange, amounts.front()}, *settingCost(costs, kImmuneRange, amounts.front()), {}};
    for (const std::int16_t amount : amounts) {
        const Cost cost = *settingCost(costs, kImmuneRange, amount);
        if (cost < best.cost) {
            best.setting.amount = amount;
            best.cost = cost;
        }
    }
    best.weights = levelWeights(dimension, kImmuneRange, best.setting.amount);
    return {best};
}

// The range of `width` and `amount` whose centre lies nearest 50.
DimensionOption centredOption(std::size_t dimension, const DimensionCosts& costs,
                              const LowBounds& bounds, std::int32_t width, std::int16_t amount) {
    const std::int32_t low = std::clamp(kScaleMax / 2 - width / 2, bounds.lowest, bounds.highest);
    const ToleranceRange range{low, low + width};
    return {{range, amount},
            *settingCost(costs, range, amount),
            levelWeights(dimension, range, amount)};
}

std::vector<DimensionOption> rangeOptions(const CostModel& model, std::size_t dimension,
                                          const std::vector<std::int16_t>& amounts) {
    const DimensionCosts& costs = model.dimensions[dimension];
    std::vector<DimensionOption> options;
    for (std::int32_t width = 0; width <= kScaleMax; ++width) {
        if (!costAt(costs.width, width)) {
            continue;
        }
        for (const std::int16_t amount : amounts) {
            const LowBounds bounds = livingLowBounds(model, dimension, width, amount);
            if (bounds.lowest <= bounds.highest) {
                options.push_back(centredOption(dimension, costs, bounds, width, amount));
            }
        }
    }
    return options;
}

bool cheaperOrFirst(const DimensionOption& a, const DimensionOption& b) {
    return a.cost < b.cost || (a.cost == b.cost && tiedBefore(a.setting, b.setting));
}

// How far a range's centre (as the planet value takes it) lies from 50; 0 for immunity.
std::int32_t offCentre(const ToleranceRange& range) {
    return isImmune(range) ? 0 : std::abs((range.low + range.high) / 2 - kScaleMax / 2);
}

// Keeps the options that no option before them (cheaper, or as cheap and written before) beats.
std::vector<DimensionOption> undominated(std::vector<DimensionOption> options) {
    std::sort(options.begin(), options.end(), cheaperOrFirst);
    std::vector<DimensionOption> kept;
    std::vector<LevelTail> keptTails;
    for (DimensionOption& option : options) {
        const std::int32_t top = topWeight(option.weights);
        const std::int32_t inside = insideWeight(option.weights);
        const bool beaten =
            std::any_of(keptTails.begin(), keptTails.end(), [&](const LevelTail& tail) {
                return tail[topLevel()] >= top && tail[1] >= inside &&
                       tailAtLeast(tail, option.weights);
            });
        if (!beaten) {
            keptTails.push_back(tailOf(option.weights));
            kept.push_back(std::move(option));
        }
    }
    return kept;
}

}  // namespace

bool tiedBefore(const DimensionSetting& a, const DimensionSetting& b) {
    return std::tuple(offCentre(a.range), a.range.low, a.range.high, a.amount) <
           std::tuple(offCentre(b.range), b.range.low, b.range.high, b.amount);
}

std::vector<DimensionOption> dimensionOptions(const CostModel& model, std::size_t dimension) {
    const std::vector<std::int16_t> amounts = amountsFor(model, dimension, false);
    std::vector<DimensionOption> options = rangeOptions(model, dimension, amounts);
    std::vector<DimensionOption> immune = immuneOptions(model, dimension, amounts);
    options.insert(options.end(), immune.begin(), immune.end());
    return undominated(std::move(options));
}

std::vector<DimensionOption> optionsAmong(const CostModel& model, std::size_t dimension,
                                          const std::vector<DimensionSetting>& settings) {
    std::vector<DimensionOption> options;
    for (const DimensionSetting& setting : settings) {
        if (const std::optional<Cost> cost =
                settingCost(model.dimensions[dimension], setting.range, setting.amount)) {
            options.push_back(
                {setting, *cost, levelWeights(dimension, setting.range, setting.amount)});
        }
    }
    return undominated(std::move(options));
}

std::uint64_t settingCount(const CostModel& model, std::size_t dimension) {
    const std::vector<std::int16_t> amounts = amountsFor(model, dimension, true);
    const std::uint64_t immune =
        model.dimensions[dimension].immune && allowsImmunity(model, dimension) ? 1 : 0;
    std::uint64_t settings = immune * amounts.size();
    // The amounts that reach every centre allow the same ranges: counted once, that many times.
    const auto far = static_cast<std::uint64_t>(
        std::count_if(amounts.begin(), amounts.end(),
                      [](std::int16_t amount) { return amount >= kAmountReachingEveryCentre; }));
    for (std::int32_t width = 0; width <= kScaleMax; ++width) {
        if (!costAt(model.dimensions[dimension].width, width)) {
            continue;
        }
        for (const std::int16_t amount : amounts) {
            const bool farAmount = amount >= kAmountReachingEveryCentre;
            if (farAmount && amount != amounts.back()) {
                continue;  // counted with the last far amount
            }
            const LowBounds bounds = livingLowBounds(model, dimension, width, amount);
            if (bounds.lowest <= bounds.highest) {
                settings += static_cast<std::uint64_t>(bounds.highest - bounds.lowest + 1) *
                            (farAmount ? far : 1);
            }
        }
    }
    return settings;
}

}  // namespace habcalc

#include "explore/search/rad_score_table.h"

#include <algorithm>

#include "summary/survey_summary.h"
#include "survey/grid.h"

namespace habcalc {

RadScoreTable::RadScoreTable(const ExactFigure& objective)
    : objective_(objective),
      stamps_(outcomeLevels().size(), 0),
      worth_(outcomeLevels().size(), 0),
      tails_(addsUpOverPlanets(objective) ? 0 : outcomeLevels().size()) {
    for (std::size_t value = 0; value < kHistogramSize; ++value) {
        planetWorth_[value] = addsUpOverPlanets(objective) ? planetWorth(objective, value) : 0;
    }
}

void RadScoreTable::start(std::vector<LevelPair> pairs, bool rounded) {
    pairs_ = std::move(pairs);
    rounded_ = rounded;
    if (++stamp_ == 0) {  // every stamp used: start them over
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
}

bool RadScoreTable::known(OutcomeLevel level) {
    const bool was = stamps_[level] == stamp_;
    stamps_[level] = stamp_;
    return was;
}

std::int64_t RadScoreTable::score(const LevelWeights& rad) {
    if (addsUpOverPlanets(objective_)) {
        std::int64_t total = 0;
        for (const LevelWeight& w : rad) {
            total += w.level == kOutsideLevel ? 0 : w.weight * worthAt(w.level);
        }
        return numberOfSum(objective_, total);
    }
    // A dimension has at most kGridSize values, so at most as many levels.
    std::array<const ValueTail*, kGridSize> units{};
    std::array<std::int64_t, kGridSize> weights{};
    std::size_t count = 0;
    for (const LevelWeight& w : rad) {
        if (w.level != kOutsideLevel) {
            units[count] = &tailAt(w.level);
            weights[count++] = w.weight;
        }
    }
    const auto weighted = [&](const auto& of) {
        return [&](std::size_t value) {
            std::int64_t sum = 0;
            for (std::size_t i = 0; i < count; ++i) {
                sum += weights[i] * of(*units[i])[value];
            }
            return sum;
        };
    };
    return decileSum(weighted([](const ValueTail& unit) -> const auto& { return unit.atLeast; }),
                     weighted([](const ValueTail& unit) -> const auto& { return unit.fromOn; }));
}

// Calls each(value, weight) for every pair's planets with Rad at `level`.
template <typename Each>
void RadScoreTable::eachValue(OutcomeLevel level, const Each& each) const {
    const LevelEffect& rad = outcomeLevels()[level];
    if (rounded_) {
        const std::uint8_t* values = roundedLevelValues().data() + rad.score;
        for (const LevelPair& pair : pairs_) {
            each(values[pair.roundedRow], pair.weight);
        }
    } else if (rad.reduces) {
        // Pairs of one factor come one after the other (levelPairs): it is stepped once for
        // them all.
        std::int32_t factor = -1;
        std::int32_t stepped = 0;
        for (const LevelPair& pair : pairs_) {
            if (pair.factor != factor) {
                factor = pair.factor;
                stepped = applyFactorStep(factor, rad.step);
            }
            each(habitableValueInDomain(stepped, pair.squares + rad.square), pair.weight);
        }
    } else {
        for (const LevelPair& pair : pairs_) {
            each(habitableValueInDomain(pair.factor, pair.squares + rad.square), pair.weight);
        }
    }
}

std::int64_t RadScoreTable::worthAt(OutcomeLevel level) {
    if (!known(level)) {
        std::int64_t worth = 0;
        eachValue(level, [&](std::size_t value, std::int32_t weight) {
            worth += weight * planetWorth_[value];
        });
        worth_[level] = worth;
    }
    return worth_[level];
}

const RadScoreTable::ValueTail& RadScoreTable::tailAt(OutcomeLevel level) {
    ValueTail& tail = tails_[level];
    if (known(level)) {
        return tail;
    }
    std::array<std::int64_t, kHistogramSize>& atLeast = tail.atLeast;
    atLeast.fill(0);
    eachValue(level,
              [&atLeast](std::size_t value, std::int32_t weight) { atLeast[value] += weight; });
    // Both sums in one pass down the values: their two chains of additions run side by side.
    std::int64_t weightFrom = 0;
    std::int64_t tailsFrom = 0;
    tail.fromOn[kHistogramSize] = 0;
    for (std::size_t v = kHistogramSize; v-- > 0;) {
        weightFrom += atLeast[v];
        atLeast[v] = weightFrom;
        tailsFrom += weightFrom;
        tail.fromOn[v] = tailsFrom;
    }
    return tail;
}

// The sum of value x weight in the decile: for each value v, the part of the decile whose planets
// have value v or more (see decileTable). The weight of value v or more falls as v rises, so the
// decile is full up to some value and empty from some other on: the two are found by halving,
// and the weights at the values between them are added up at once (fromOn).
template <typename TailAt, typename FromOn>
std::int64_t RadScoreTable::decileSum(const TailAt& tailAt, const FromOn& fromOn) const {
    const std::int64_t below = kSurveyWeight - (objective_.parameter + 1) * kDecileWeight;
    // The last v in low..100 with tail >= least.
    const auto lastWhere = [&tailAt](std::int64_t least, std::size_t low) {
        std::size_t high = kHistogramSize - 1;
        while (low < high) {
            const std::size_t middle = (low + high + 1) / 2;
            if (tailAt(middle) >= least) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return low;
    };
    const std::size_t full = lastWhere(below + kDecileWeight, 0);
    const std::size_t some = lastWhere(below + 1, full);
    const auto between = static_cast<std::int64_t>(some - full);
    return static_cast<std::int64_t>(full) * kDecileWeight + fromOn(full + 1) - fromOn(some + 1) -
           between * below;
}

}  // namespace habcalc

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "model/planet_value.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

// Values of one dimension that contribute alike to a planet's value.
struct ScoreClass {
    std::int32_t weight;
    std::int32_t square;
    bool reduces;
    FactorStep step;
};

// The classes of one dimension's in-range values, and their total weight.
struct DimensionClasses {
    std::array<ScoreClass, kGridSize> classes{};
    std::size_t count = 0;
    std::int32_t insideWeight = 0;

    const ScoreClass* begin() const { return classes.data(); }
    const ScoreClass* end() const { return classes.data() + count; }
};

bool scoresAlike(const ScoreClass& scoreClass, const DimensionOutcome& outcome) {
    return scoreClass.square == outcome.square && scoreClass.reduces == outcome.reduces &&
           (!outcome.reduces || scoreClass.step.remaining == outcome.step.remaining);
}

void addToClasses(DimensionClasses& classes, const DimensionOutcome& outcome, std::int32_t weight) {
    classes.insideWeight += weight;
    for (std::size_t i = 0; i < classes.count; ++i) {
        if (scoresAlike(classes.classes[i], outcome)) {
            classes.classes[i].weight += weight;
            return;
        }
    }
    classes.classes[classes.count++] = {weight, outcome.square, outcome.reduces, outcome.step};
}

DimensionClasses classify(const DimensionSetting& setting, std::size_t dimension) {
    DimensionClasses classes;
    for (std::int16_t value = kGridFirst; value <= kGridLast; ++value) {
        const DimensionOutcome outcome =
            dimensionOutcome(setting.range, value, value, setting.amount);
        if (outcome.penalty == 0) {
            addToClasses(classes, outcome, gridWeight(dimension, value));
        }
    }
    return classes;
}

DimensionClasses classify(const HabitatProfile& profile, std::size_t dimension) {
    return classify(DimensionSetting{profile.ranges[dimension], profile.terraform[dimension]},
                    dimension);
}

std::int32_t reduced(std::int32_t factor, const ScoreClass& scoreClass) {
    return scoreClass.reduces ? applyFactorStep(factor, scoreClass.step) : factor;
}

// The innermost dimension's classes split by whether they lower the factor, so the loop over
// the classes that do not (most of a wide range) is a table lookup and a multiplication each.
struct InnerClasses {
    DimensionClasses keeping;
    DimensionClasses reducing;
};

InnerClasses splitByReduction(const DimensionClasses& classes) {
    InnerClasses split;
    for (const ScoreClass& scoreClass : classes) {
        DimensionClasses& part = scoreClass.reduces ? split.reducing : split.keeping;
        part.classes[part.count++] = scoreClass;
    }
    return split;
}

// Adds the planets of one Grav and Temp class combination, whose factor so far is `factor` and
// sum of squares `squares`, with every inner class.
void addInnerClasses(HabHistogram& histogram, const InnerClasses& inner, std::int32_t factor,
                     std::int32_t squares, std::int32_t weight) {
    for (const ScoreClass& r : inner.keeping) {
        histogram[habitableValueInDomain(factor, squares + r.square)] += weight * r.weight;
    }
    for (const ScoreClass& r : inner.reducing) {
        const std::int32_t reducedFactor = applyFactorStep(factor, r.step);
        histogram[habitableValueInDomain(reducedFactor, squares + r.square)] += weight * r.weight;
    }
}

// What one combination of Grav and Temp classes leaves for the inner dimension.
struct OuterPair {
    std::int32_t factor;
    std::int32_t squares;
    std::int32_t weight;
};

// Combinations that leave the same factor and sum of squares add the same to every inner class,
// and in wide ranges many do (the two dimensions score alike, and most classes keep the factor),
// so they are merged before the inner loop. Open addressing over a table at least twice the
// number of combinations; only the part in use is cleared, so narrow profiles pay little.
class OuterPairs {
  public:
    explicit OuterPairs(std::size_t combinations) {
        while (slotCount_ < 2 * combinations) {
            slotCount_ *= 2;
            ++slotBits_;
        }
        std::fill_n(slots_.begin(), slotCount_, kEmpty);
    }

    void add(std::int32_t factor, std::int32_t squares, std::int32_t weight) {
        // factor <= 10000 < 2^14 and squares <= 20000 < 2^15: the key is exact in 32 bits.
        const auto key =
            static_cast<std::uint32_t>(factor) << 15 | static_cast<std::uint32_t>(squares);
        std::size_t slot = (key * kFibonacciMultiplier) >> (32 - slotBits_);
        while (slots_[slot] != kEmpty) {
            OuterPair& pair = pairs_[slots_[slot]];
            if (pair.factor == factor && pair.squares == squares) {
                pair.weight += weight;
                return;
            }
            slot = (slot + 1) & (slotCount_ - 1);
        }
        slots_[slot] = static_cast<std::uint16_t>(count_);
        pairs_[count_++] = {factor, squares, weight};
    }

    const OuterPair* begin() const { return pairs_.data(); }
    const OuterPair* end() const { return pairs_.data() + count_; }

  private:
    static constexpr std::size_t kMaxPairs = kGridSize * kGridSize;
    static constexpr std::size_t kMaxSlots = 32768;  // a power of two >= 2 x kMaxPairs
    static_assert(kMaxSlots >= 2 * kMaxPairs && kMaxPairs < 0xffff);
    static constexpr std::uint16_t kEmpty = 0xffff;
    static constexpr std::uint32_t kFibonacciMultiplier = 2654435769u;  // 2^32 / golden ratio

    std::array<OuterPair, kMaxPairs> pairs_;
    std::array<std::uint16_t, kMaxSlots> slots_;
    std::size_t count_ = 0;
    std::size_t slotCount_ = 64;
    int slotBits_ = 6;
};

void addOuterPairs(OuterPairs& outer, const DimensionClasses& grav, const DimensionClasses& temp) {
    for (const ScoreClass& g : grav) {
        const std::int32_t factorAfterGrav = reduced(kFullFactor, g);
        for (const ScoreClass& t : temp) {
            outer.add(reduced(factorAfterGrav, t), g.square + t.square, g.weight * t.weight);
        }
    }
}

void addAllInner(HabHistogram& histogram, const OuterPairs& outer, const InnerClasses& inner) {
    for (const OuterPair& pair : outer) {
        addInnerClasses(histogram, inner, pair.factor, pair.squares, pair.weight);
    }
}

// The histogram of the planets inside every range, whose weight outside some range is not yet
// in counter 0.
HabHistogram insideHistogram(const DimensionClasses& grav, const DimensionClasses& temp,
                             const DimensionClasses& rad) {
    OuterPairs outer(grav.count * temp.count);
    addOuterPairs(outer, grav, temp);
    HabHistogram histogram{};
    addAllInner(histogram, outer, splitByReduction(rad));
    return histogram;
}

// --- variants of one dimension ---------------------------------------------------------------

// How a class scores, whatever its weight: classes of different settings with equal keys add
// the same to the histogram for each unit of their weight.
using ClassKey = std::tuple<std::int32_t, bool, std::uint64_t>;

ClassKey keyOf(const ScoreClass& scoreClass) {
    return {scoreClass.square, scoreClass.reduces,
            scoreClass.reduces ? scoreClass.step.remaining : 0};
}

// One class of unit weight.
DimensionClasses unitClass(const ScoreClass& scoreClass) {
    DimensionClasses single;
    single.classes[0] = {1, scoreClass.square, scoreClass.reduces, scoreClass.step};
    single.count = 1;
    single.insideWeight = 1;
    return single;
}

// The histogram that a unit of weight of each key adds against the classes of the other two
// dimensions. With Rad varied the Grav and Temp pairs are merged once for every key.
std::vector<HabHistogram> unitHistograms(
    const std::vector<ScoreClass>& keys, Dimension varied,
    const std::array<DimensionClasses, kDimensionCount>& fixed) {
    std::vector<HabHistogram> units(keys.size());
    if (varied == kRad) {
        OuterPairs outer(fixed[kGrav].count * fixed[kTemp].count);
        addOuterPairs(outer, fixed[kGrav], fixed[kTemp]);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            units[k] = HabHistogram{};
            addAllInner(units[k], outer, splitByReduction(unitClass(keys[k])));
        }
        return units;
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const DimensionClasses single = unitClass(keys[k]);
        units[k] = varied == kGrav ? insideHistogram(single, fixed[kTemp], fixed[kRad])
                                   : insideHistogram(fixed[kGrav], single, fixed[kRad]);
    }
    return units;
}

std::vector<ScoreClass> distinctKeys(const std::vector<DimensionClasses>& settings) {
    std::vector<ScoreClass> keys;
    for (const DimensionClasses& classes : settings) {
        keys.insert(keys.end(), classes.begin(), classes.end());
    }
    const auto byKey = [](const ScoreClass& a, const ScoreClass& b) { return keyOf(a) < keyOf(b); };
    std::sort(keys.begin(), keys.end(), byKey);
    keys.erase(
        std::unique(keys.begin(), keys.end(),
                    [](const ScoreClass& a, const ScoreClass& b) { return keyOf(a) == keyOf(b); }),
        keys.end());
    return keys;
}

std::size_t keyIndex(const std::vector<ScoreClass>& keys, const ScoreClass& scoreClass) {
    const auto at = std::lower_bound(
        keys.begin(), keys.end(), keyOf(scoreClass),
        [](const ScoreClass& key, const ClassKey& wanted) { return keyOf(key) < wanted; });
    return static_cast<std::size_t>(at - keys.begin());
}

}  // namespace

HabHistogram surveyHistogram(const HabitatProfile& profile) {
    const DimensionClasses grav = classify(profile, kGrav);
    const DimensionClasses temp = classify(profile, kTemp);
    const DimensionClasses rad = classify(profile, kRad);
    HabHistogram histogram = insideHistogram(grav, temp, rad);
    histogram[0] += kSurveyWeight - grav.insideWeight * temp.insideWeight * rad.insideWeight;
    return histogram;
}

std::vector<HabHistogram> surveyVariants(const HabitatProfile& profile, Dimension varied,
                                         std::span<const DimensionSetting> settings) {
    std::array<DimensionClasses, kDimensionCount> fixed{};
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        if (d != varied) {
            fixed[d] = classify(profile, d);
        }
    }
    std::vector<DimensionClasses> variedClasses;
    variedClasses.reserve(settings.size());
    for (const DimensionSetting& setting : settings) {
        variedClasses.push_back(classify(setting, varied));
    }
    const std::vector<ScoreClass> keys = distinctKeys(variedClasses);
    const std::vector<HabHistogram> units = unitHistograms(keys, varied, fixed);
    std::int32_t fixedInside = 1;
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        fixedInside *= d == varied ? 1 : fixed[d].insideWeight;
    }
    std::vector<HabHistogram> histograms(settings.size(), HabHistogram{});
    for (std::size_t s = 0; s < settings.size(); ++s) {
        HabHistogram& histogram = histograms[s];
        for (const ScoreClass& scoreClass : variedClasses[s]) {
            const HabHistogram& unit = units[keyIndex(keys, scoreClass)];
            for (std::size_t value = 0; value < histogram.size(); ++value) {
                histogram[value] += scoreClass.weight * unit[value];
            }
        }
        histogram[0] += kSurveyWeight - fixedInside * variedClasses[s].insideWeight;
    }
    return histograms;
}

}  // namespace habcalc

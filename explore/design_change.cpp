/*
 * Lists small changes to a design's nine numbers, applies one of them, and judges the result by
 * the habitat profile the numbers give. The listing functions only produce records; applyChange
 * turns a record into new numbers, moving bounds and amounts through one stepping helper, and then
 * compares the profiles before and after to settle the outcome. The narrowing test works on two
 * sets of numbers in the same way. No state is kept, and the numbers passed in stay as they are,
 * since changes are made on a copy.
 */
#include "explore/design_change.h"

#include <algorithm>
#include <limits>

namespace habcalc {
namespace {

constexpr std::int16_t kOff = -1;

// Compares what the numbers mean and not how they are written: bounds of 120 and 100 differ as
// numbers, yet both count as 100 and give the same profile.
bool sameProfile(const InputNumbers& a, const InputNumbers& b) {
    const HabitatProfile first = profileFromNumbers(a);
    const HabitatProfile second = profileFromNumbers(b);
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        if (first.ranges[d].low != second.ranges[d].low ||
            first.ranges[d].high != second.ranges[d].high ||
            first.terraform[d] != second.terraform[d]) {
            return false;
        }
    }
    return true;
}

bool dimensionImmune(const InputNumbers& numbers, std::size_t dimension) {
    return isImmune(profileFromNumbers(numbers).ranges[dimension]);
}

// The value a step starts from: a bound above 100 counts as 100.
std::int16_t countedValue(std::size_t number, std::int16_t value) {
    return isBound(number) ? std::min<std::int16_t>(value, kScaleMax) : value;
}

// Moves one number and stops it at the end of its scale. A bound of 98 moved by 5 wants 103,
// reaches 100 and is marked partial; a bound of 120 moved by -5 starts from 100 and becomes 95.
ChangedNumbers stepped(const InputNumbers& numbers, std::size_t number, std::int16_t step) {
    const bool impossible =
        isBound(number) ? dimensionImmune(numbers, dimensionOfNumber(number)) : numbers[number] < 0;
    if (impossible) {
        return {ChangeOutcome::kImpossible, numbers, false};
    }
    const NumberScale scale = numberScale(number);
    const std::int32_t start = countedValue(number, numbers[number]);
    // Summed in 32 bits, since an amount of 32767 plus 5 would not fit the 16 bits a number is
    // held in.
    const std::int32_t wanted = start + step;
    const auto reached =
        static_cast<std::int16_t>(std::clamp<std::int32_t>(wanted, scale.lowest, scale.highest));
    ChangedNumbers result{ChangeOutcome::kChanged, numbers, reached != wanted};
    result.numbers[number] = reached;
    return result;
}

// Lowers kChanged to kUnchanged when the profile stayed the same, as for a bound of 100 moved by
// 5. An impossible change passes through as it is.
ChangedNumbers withOutcome(const InputNumbers& before, ChangedNumbers after) {
    if (after.outcome == ChangeOutcome::kChanged && sameProfile(before, after.numbers)) {
        after.outcome = ChangeOutcome::kUnchanged;
    }
    return after;
}

// An amount as it weighs in a comparison: every amount that switches terraforming off as one.
std::int32_t amountWeight(std::int16_t amount) {
    return std::max<std::int32_t>(amount, kOff);
}

// Immunity counts as the widest range: every range lies within it, and it lies within nothing but
// another immunity.
bool rangeWithin(const ToleranceRange& inner, const ToleranceRange& outer) {
    if (isImmune(outer)) {
        return true;
    }
    return !isImmune(inner) && inner.low >= outer.low && inner.high <= outer.high;
}

}  // namespace

// Both scales start at 0 and not at -1, so a step cannot make a dimension immune or switch
// terraforming off: a bound of 3 moved by -5 stops at 0.
NumberScale numberScale(std::size_t number) {
    if (isBound(number)) {
        return {0, kScaleMax};
    }
    return {0, std::numeric_limits<std::int16_t>::max()};
}

// Nine numbers with four steps each make 36 changes; three immunities and three switches bring
// them to 42. The list is made without looking at a design, so some of its changes may turn out
// impossible or without effect once applied.
std::vector<DesignChange> sensitivityChanges() {
    std::vector<DesignChange> changes;
    for (std::size_t number = 0; number < kInputNumberCount; ++number) {
        for (const std::int16_t step : kSensitivitySteps) {
            changes.push_back({ChangeKind::kStep, number, step});
        }
    }
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        changes.push_back({ChangeKind::kImmune, kFirstBound + 2 * d, 0});
    }
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        changes.push_back({ChangeKind::kTerraformSwitch, kFirstAmount + d, 0});
    }
    return changes;
}

std::vector<DesignChange> fairChanges(const InputNumbers& numbers) {
    const HabitatProfile profile = profileFromNumbers(numbers);
    std::vector<DesignChange> changes;
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        if (isImmune(profile.ranges[d])) {
            continue;
        }
        for (const auto& [lower, upper] : kRangeMoves) {
            changes.push_back({ChangeKind::kRange, kFirstBound + 2 * d, lower, upper});
        }
    }
    for (std::size_t number = kFirstBound; number < kFirstAmount; ++number) {
        const std::size_t d = dimensionOfNumber(number);
        const ToleranceRange& range = profile.ranges[d];
        if (isImmune(range) || isTerraformingOff(profile.terraform[d])) {
            continue;
        }
        // The centre is (low + high) / 2 rounded down and the half-width centre - low, so with an
        // even width a bound moved outward by one only moves the centre, and with an odd width a
        // bound moved inward by one does; a step of two there widens or narrows by one a side.
        const std::size_t other = number % 2 == 0 ? number + 1 : number - 1;
        // Between equal bounds the first counts as the low one, the same choice applyChange makes,
        // so that one of the pair is stepped as the low bound and the other as the high.
        const bool isLow =
            countedValue(number, numbers[number]) < countedValue(other, numbers[other]) ||
            (countedValue(number, numbers[number]) == countedValue(other, numbers[other]) &&
             number < other);
        // Bounds 20 and 40 have centre 30 and half-width 10: a low bound of 19 gives 29 and still
        // 10, one of 18 gives 29 and 11, so the low bound is tried with -2 and the high with 2.
        // Bounds 20 and 41 also have 30 and 10: a low bound of 21 leaves the half-width at 10, one
        // of 22 makes it 9, so the signs are reversed.
        const bool evenWidth = (range.high - range.low) % 2 == 0;
        const bool hiddenOutward = evenWidth;
        const std::int16_t outward = isLow ? kParitySteps[0] : kParitySteps[1];
        const std::int16_t inward = isLow ? kParitySteps[1] : kParitySteps[0];
        changes.push_back({ChangeKind::kStep, number, hiddenOutward ? outward : inward});
    }
    return changes;
}

ChangedNumbers applyChange(const InputNumbers& numbers, const DesignChange& change) {
    switch (change.kind) {
        case ChangeKind::kRange: {
            // A pair may be written high first: the steps go to the bounds as they count.
            const bool lowFirst = countedValue(change.number, numbers[change.number]) <=
                                  countedValue(change.number + 1, numbers[change.number + 1]);
            const std::size_t low = lowFirst ? change.number : change.number + 1;
            const std::size_t high = lowFirst ? change.number + 1 : change.number;
            // Steps of 1 and -1 take 2 off the width, so 50..52 can shrink to 51..51, but 50..51
            // is left alone because its bounds would cross.
            const bool narrowing = change.step > change.upperStep;
            if (narrowing && countedValue(high, numbers[high]) - countedValue(low, numbers[low]) <
                                 change.step - change.upperStep) {
                return {ChangeOutcome::kUnchanged, numbers, false};  // nothing left to narrow
            }
            ChangedNumbers result = stepped(numbers, low, change.step);
            if (result.outcome == ChangeOutcome::kImpossible) {
                return result;
            }
            // The first step has already ruled out immunity for the dimension and left its bound
            // at 0 or above, so this one cannot be impossible. Each bound stops by itself: 60..100
            // shifted up by 1 becomes 61..100 and is marked partial.
            const ChangedNumbers upper = stepped(result.numbers, high, change.upperStep);
            result.numbers = upper.numbers;
            result.partial = result.partial || upper.partial;
            return withOutcome(numbers, result);
        }
        case ChangeKind::kStep:
            return withOutcome(numbers, stepped(numbers, change.number, change.step));
        case ChangeKind::kImmune: {
            ChangedNumbers result{ChangeOutcome::kChanged, numbers, false};
            result.numbers[change.number] = kOff;
            result.numbers[change.number + 1] = kOff;
            return withOutcome(numbers, result);
        }
        case ChangeKind::kTerraformSwitch: {
            ChangedNumbers result{ChangeOutcome::kChanged, numbers, false};
            // Switching off does not remember the amount: 15 becomes -1, and a second switch gives
            // 0.
            result.numbers[change.number] = numbers[change.number] < 0 ? 0 : kOff;
            return withOutcome(numbers, result);
        }
    }
    // Reached only when `kind` holds none of the named values, as each case above returns.
    return {ChangeOutcome::kImpossible, numbers, false};
}

// One dimension that asks for more is enough to fail, whatever the others give up. From 20..80, a
// change to 30..80 narrows if the amount stays, but not if it rises by 1; 25..85 does not narrow,
// though it is as wide as before.
bool narrows(const InputNumbers& before, const InputNumbers& after) {
    const HabitatProfile old = profileFromNumbers(before);
    const HabitatProfile changed = profileFromNumbers(after);
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        if (!rangeWithin(changed.ranges[d], old.ranges[d]) ||
            amountWeight(changed.terraform[d]) > amountWeight(old.terraform[d])) {
            return false;
        }
    }
    // Equal profiles also get through the loop, since a range lies within itself, so they are
    // excluded here.
    return !sameProfile(before, after);
}

}  // namespace habcalc

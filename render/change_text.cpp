/*
 * Puts a design change into words, in short pieces for tables and in whole phrases for readers.
 * changeText leaves a moved range to rangeMoveText, and changeWords takes "on" or "off" from
 * changeText, so the short and the long form agree on a switch.
 */
#include "render/change_text.h"

#include "render/text_join.h"

namespace habcalc {

std::string changedName(const DesignChange& change) {
    const std::string_view column = kInputNumberNames[change.number].column;
    // A dimension is named as its numbers' columns start: "grav" of "grav_bound_1".
    const bool wholeDimension =
        change.kind == ChangeKind::kImmune || change.kind == ChangeKind::kRange;
    return std::string(wholeDimension ? column.substr(0, column.find('_')) : column);
}

// Compares the moves of the range's two ends: -1 and 1 widen it, 1 and -1 narrow it. Unequal moves
// in one direction count the same way, so -3 and -1 are "widen"; just equal moves reach the last
// line, where the sign decides.
std::string rangeMoveText(const DesignChange& change) {
    if (change.step < change.upperStep) {
        return "widen";
    }
    if (change.step > change.upperStep) {
        return "narrow";
    }
    return change.step < 0 ? "down" : "up";
}

std::string changeText(const DesignChange& change, const InputNumbers& numbers) {
    switch (change.kind) {
        case ChangeKind::kStep:
            // std::to_string writes a minus itself, so a sign is added for steps above 0 alone.
            return joined({change.step > 0 ? "+" : "", std::to_string(change.step)});
        case ChangeKind::kImmune:
            return "immune";
        case ChangeKind::kTerraformSwitch:
            // A negative amount means off, so the switch turns it on. The numbers from after the
            // change would give the opposite word.
            return numbers[change.number] < 0 ? "on" : "off";
        case ChangeKind::kRange:
            return rangeMoveText(change);
    }
    return {};
}

std::string changeWords(const DesignChange& change, const InputNumbers& before,
                        const InputNumbers& after) {
    const std::size_t number = change.number;
    const std::string_view dimension =
        kDimensionNames[static_cast<std::size_t>(dimensionOfNumber(number))];
    switch (change.kind) {
        case ChangeKind::kStep:
            return joined({kInputNumberNames[number].meaning, " ", std::to_string(before[number]),
                           " to ", std::to_string(after[number])});
        case ChangeKind::kImmune:
            return joined({dimension, " made immune"});
        case ChangeKind::kTerraformSwitch:
            return joined({dimension, " terraforming switched ", changeText(change, before)});
        case ChangeKind::kRange: {
            // For kRange, `number` is the first of the two bounds and the other follows it
            // directly: 35 and 65 give "35:65".
            const auto pair = [number](const InputNumbers& numbers) {
                return joined(
                    {std::to_string(numbers[number]), ":", std::to_string(numbers[number + 1])});
            };
            return joined({dimension, " range ", pair(before), " to ", pair(after)});
        }
    }
    return {};
}

}  // namespace habcalc

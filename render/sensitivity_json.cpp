/*
 * Builds the JSON text by joining pieces from the inside out: the numbers of a change, then its
 * object, then the whole list. Names and texts pass through jsonString, and the figure's values
 * through jsonNumber. Key steps come from keySteps as pointers and leave as positions, so a reader
 * can look them up in the list of changes, which has the same order as the entries.
 */
#include "render/sensitivity_json.h"

#include <optional>

#include "render/json_text.h"
#include "render/sensitivity_table.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

std::string_view outcomeName(ChangeOutcome outcome) {
    switch (outcome) {
        case ChangeOutcome::kChanged:
            return "changed";
        case ChangeOutcome::kUnchanged:
            return "unchanged";
        case ChangeOutcome::kImpossible:
            return "impossible";
    }
    // Reached only by a value outside the three enumerators.
    return "";
}

std::string numbersJson(const InputNumbers& numbers) {
    std::string json = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The comma goes before each number but the first, so 35 and 65 give [35,65] and no
        // numbers give [].
        json += joined({i == 0 ? "" : ",", std::to_string(numbers[i])});
    }
    return json + "]";
}

std::string changeJson(const Sensitivity& sensitivity, const SensitivityEntry& entry,
                       const Figure& figure) {
    const std::optional<double> change = figureChange(sensitivity, entry, figure);
    return joined(
        {"{\"changed\":", jsonString(changedName(entry.change)),
         ",\"step\":", jsonString(changeText(entry.change, sensitivity.design.design.numbers)),
         ",\"number\":", std::to_string(entry.change.number), ",\"outcome\":\"",
         outcomeName(entry.result.outcome),
         "\",\"partial\":", entry.result.partial ? "true" : "false",
         ",\"numbers\":", numbersJson(entry.result.numbers),
         ",\"change\":", change ? jsonNumber(*change) : std::string("null"),
         ",\"changeText\":", jsonString(changeCellText(sensitivity, entry, figure)), "}"});
}

// The entry must be an element of this sensitivity's entries, because its position is the distance
// from their first element: the third entry gives 2. A null pointer gives null.
std::string positionJson(const Sensitivity& sensitivity, const SensitivityEntry* entry) {
    if (entry == nullptr) {
        return "null";
    }
    return std::to_string(static_cast<std::size_t>(entry - sensitivity.entries.data()));
}

}  // namespace

std::string sensitivityJson(const Sensitivity& sensitivity, const Figure& figure) {
    std::string json =
        joined({"{\"figure\":", jsonString(figure.column), ",\"value\":",
                jsonNumber(figureValue(figure, sensitivity.design.summary)), ",\"changes\":["});
    for (std::size_t i = 0; i < sensitivity.entries.size(); ++i) {
        json +=
            joined({i == 0 ? "" : ",", changeJson(sensitivity, sensitivity.entries[i], figure)});
    }
    // The pointers refer to the same sensitivity that positionJson measures against.
    const KeySteps steps = keySteps(sensitivity, figure);
    return joined({json, "],\"worthMost\":", positionJson(sensitivity, steps.worthMost),
                   ",\"costsLeast\":", positionJson(sensitivity, steps.costsLeast), "}"});
}

}  // namespace habcalc

#include "render/change_text.h"

#include "render/text_join.h"

namespace habcalc {

std::string changedName(const DesignChange& change) {
    const std::string_view column = kInputNumberNames[change.number].column;
    // A dimension is named as its numbers' columns start: "grav" of "grav_bound_1".
    return std::string(change.kind == ChangeKind::kImmune ? column.substr(0, column.find('_'))
                                                          : column);
}

std::string changeText(const DesignChange& change, const InputNumbers& numbers) {
    switch (change.kind) {
        case ChangeKind::kStep:
            return joined({change.step > 0 ? "+" : "", std::to_string(change.step)});
        case ChangeKind::kImmune:
            return "immune";
        case ChangeKind::kTerraformSwitch:
            return numbers[change.number] < 0 ? "on" : "off";
    }
    return {};
}

}  // namespace habcalc

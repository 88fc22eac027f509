#include "render/sensitivity.h"

#include <cmath>
#include <cstdlib>

namespace habcalc {
namespace {

bool isSingleStep(const DesignChange& change) {
    return change.kind == ChangeKind::kStep && std::abs(change.step) == 1;
}

// Keeps `candidate` when its change is larger than the best so far (the first of equals stays).
void keepLargest(const SensitivityEntry*& best, double& bestChange,
                 const SensitivityEntry& candidate, double change) {
    if (best == nullptr || change > bestChange) {
        best = &candidate;
        bestChange = change;
    }
}

}  // namespace

SensitivityEntry surveyChange(const SurveyedDesign& design, const DesignChange& change) {
    SensitivityEntry entry{change, applyChange(design.design.numbers, change), {}};
    if (entry.result.outcome == ChangeOutcome::kChanged) {
        entry.changed = surveyDesign({design.design.name, entry.result.numbers});
    }
    return entry;
}

Sensitivity surveySensitivity(SurveyedDesign design) {
    Sensitivity sensitivity{std::move(design), {}};
    for (const DesignChange& change : sensitivityChanges()) {
        sensitivity.entries.push_back(surveyChange(sensitivity.design, change));
    }
    return sensitivity;
}

std::optional<double> figureChange(const Sensitivity& sensitivity, const SensitivityEntry& entry,
                                   const Figure& figure) {
    if (entry.result.outcome != ChangeOutcome::kChanged) {
        return std::nullopt;
    }
    return figure.value(entry.changed.summary) - figure.value(sensitivity.design.summary);
}

KeySteps keySteps(const Sensitivity& sensitivity, const Figure& figure) {
    KeySteps steps{nullptr, nullptr};
    double largestGain = 0;
    double smallestLoss = 0;
    for (const SensitivityEntry& entry : sensitivity.entries) {
        const std::optional<double> change = figureChange(sensitivity, entry, figure);
        if (!isSingleStep(entry.change) || !change || std::isnan(*change)) {
            continue;
        }
        if (*change > 0) {
            keepLargest(steps.worthMost, largestGain, entry, *change);
        }
        if (narrows(sensitivity.design.design.numbers, entry.result.numbers)) {
            keepLargest(steps.costsLeast, smallestLoss, entry, *change);
        }
    }
    return steps;
}

}  // namespace habcalc

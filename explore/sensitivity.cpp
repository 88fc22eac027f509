#include "explore/sensitivity.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace habcalc {
namespace {

bool isSingleStep(const DesignChange& change) {
    return change.kind == ChangeKind::kStep && std::abs(change.step) == 1;
}

std::optional<double> changeInFigure(const SurveyedDesign& design, const SensitivityEntry& entry,
                                     const Objective& objective) {
    if (entry.result.outcome != ChangeOutcome::kChanged) {
        return std::nullopt;
    }
    return objectiveValue(objective, entry.changed.summary) -
           objectiveValue(objective, design.summary);
}

// Keeps `candidate` when its gain is larger than the best so far (the first of equals stays).
void keepLargest(std::optional<std::size_t>& best, double& bestGain, std::size_t candidate,
                 double gain) {
    if (!best || gain > bestGain) {
        best = candidate;
        bestGain = gain;
    }
}

void chooseKeySteps(Sensitivity& sensitivity) {
    double largestGain = 0;
    double smallestLoss = 0;
    for (std::size_t i = 0; i < sensitivity.entries.size(); ++i) {
        const SensitivityEntry& entry = sensitivity.entries[i];
        if (!isSingleStep(entry.change) || !entry.figureChange || std::isnan(*entry.figureChange)) {
            continue;
        }
        // The gain of a change is its change in the figure, signed as the objective counts it.
        const double gain = objectiveGain(sensitivity.objective, *entry.figureChange, 0);
        if (gain > 0) {
            keepLargest(sensitivity.worthMost, largestGain, i, gain);
        }
        if (narrows(sensitivity.design.design.numbers, entry.result.numbers)) {
            keepLargest(sensitivity.costsLeast, smallestLoss, i, gain);
        }
    }
}

}  // namespace

SensitivityEntry surveyChange(const SurveyedDesign& design, const DesignChange& change,
                              const Objective& objective) {
    SensitivityEntry entry{change, applyChange(design.design.numbers, change), {}, {}};
    if (entry.result.outcome == ChangeOutcome::kChanged) {
        entry.changed = surveyDesign({design.design.name, entry.result.numbers});
    }
    entry.figureChange = changeInFigure(design, entry, objective);
    return entry;
}

Sensitivity surveySensitivity(SurveyedDesign design, const Objective& objective,
                              const TaskRunner& runner) {
    Sensitivity sensitivity{std::move(design), objective, {}, {}, {}};
    const Design& base = sensitivity.design.design;
    std::array<std::vector<std::size_t>, kDimensionCount> changedOf{};
    for (const DesignChange& change : sensitivityChanges()) {
        SensitivityEntry entry{change, applyChange(base.numbers, change), {}, {}};
        if (entry.result.outcome == ChangeOutcome::kChanged) {
            changedOf[dimensionOfNumber(change.number)].push_back(sensitivity.entries.size());
        }
        sensitivity.entries.push_back(std::move(entry));
    }
    runTasks(runner, kDimensionCount, [&](std::size_t d) {
        std::vector<Design> changed;
        for (const std::size_t i : changedOf[d]) {
            changed.push_back({base.name, sensitivity.entries[i].result.numbers});
        }
        std::vector<SurveyedDesign> surveyed =
            surveyChangedDesigns(base, static_cast<Dimension>(d), std::move(changed));
        for (std::size_t k = 0; k < surveyed.size(); ++k) {
            sensitivity.entries[changedOf[d][k]].changed = std::move(surveyed[k]);
        }
    });
    for (SensitivityEntry& entry : sensitivity.entries) {
        entry.figureChange = changeInFigure(sensitivity.design, entry, objective);
    }
    chooseKeySteps(sensitivity);
    return sensitivity;
}

}  // namespace habcalc

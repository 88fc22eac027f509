/*
 * Surveys what happens to a design when its numbers are changed one change at a time, and picks
 * the single steps that matter most for a figure. surveySensitivity lists the changes in order and
 * fills in their surveys a dimension at a time; figureChange and keySteps then read that list
 * without surveying again. An entry whose outcome is not kChanged has no survey to read, so the
 * outcome is checked before its summary is used.
 */
#include "render/sensitivity.h"

#include <array>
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
    // The null test lets the first candidate in whatever its change, since a loss never exceeds
    // the starting 0. Of -5, -2 and -4 it ends with -2.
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

// Every change moves the numbers of one dimension, so the changes of each dimension are surveyed
// together.
Sensitivity surveySensitivity(SurveyedDesign design) {
    Sensitivity sensitivity{std::move(design), {}};
    // Refers to the design in its new place, as the parameter has been moved from.
    const Design& base = sensitivity.design.design;
    std::array<std::vector<std::size_t>, kDimensionCount> changedOf{};
    for (const DesignChange& change : sensitivityChanges()) {
        SensitivityEntry entry{change, applyChange(base.numbers, change), {}};
        if (entry.result.outcome == ChangeOutcome::kChanged) {
            // Taken before the entry is added, so the size is the index the entry is about to get.
            // Indexes are kept because pointers would dangle when the list grows.
            changedOf[dimensionOfNumber(change.number)].push_back(sensitivity.entries.size());
        }
        sensitivity.entries.push_back(std::move(entry));
    }
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        std::vector<Design> changed;
        for (const std::size_t i : changedOf[d]) {
            changed.push_back({base.name, sensitivity.entries[i].result.numbers});
        }
        std::vector<SurveyedDesign> surveyed =
            surveyDesigns(base, static_cast<Dimension>(d), std::move(changed));
        for (std::size_t k = 0; k < surveyed.size(); ++k) {
            // Relies on the surveys coming back in the order the designs were given, which is the
            // order of changedOf[d].
            sensitivity.entries[changedOf[d][k]].changed = std::move(surveyed[k]);
        }
    }
    return sensitivity;
}

std::optional<double> figureChange(const Sensitivity& sensitivity, const SensitivityEntry& entry,
                                   const Figure& figure) {
    if (entry.result.outcome != ChangeOutcome::kChanged) {
        return std::nullopt;
    }
    return figureValue(figure, entry.changed.summary) -
           figureValue(figure, sensitivity.design.summary);
}

KeySteps keySteps(const Sensitivity& sensitivity, const Figure& figure) {
    KeySteps steps{nullptr, nullptr};
    double largestGain = 0;
    double smallestLoss = 0;
    for (const SensitivityEntry& entry : sensitivity.entries) {
        const std::optional<double> change = figureChange(sensitivity, entry, figure);
        // A change that is not a number must go here: taken as the first candidate, it would stay,
        // as no comparison with it holds.
        if (!isSingleStep(entry.change) || !change || std::isnan(*change)) {
            continue;
        }
        if (*change > 0) {
            keepLargest(steps.worthMost, largestGain, entry, *change);
        }
        // Not an alternative to the test above: a step that narrows and still gains can be both
        // answers, and a gain of 2 beats a loss of 1 here. Either pointer stays null when no step
        // qualifies; otherwise it points into `sensitivity.entries` and lives no longer than they
        // do.
        if (narrows(sensitivity.design.design.numbers, entry.result.numbers)) {
            keepLargest(steps.costsLeast, smallestLoss, entry, *change);
        }
    }
    return steps;
}

}  // namespace habcalc

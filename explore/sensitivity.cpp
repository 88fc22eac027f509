/*
 * Measures what each change of a design does to the objective's figure and, given a cost model, to
 * its cost, then picks the changes worth showing. The changes are applied first, those that alter
 * the design are surveyed in one task per dimension, and the differences are taken from the
 * results. The choosers run last, because they rank by those differences. Regular and fair entries
 * share one run of positions, regular ones first, so a single index can name an entry of either
 * list.
 */
#include "explore/sensitivity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace habcalc {
namespace {

bool isSingleStep(const DesignChange& change) {
    return change.kind == ChangeKind::kStep && std::abs(change.step) == 1;
}

// The changes the lists of key changes weigh: the small ones, each a step of one or two or a
// range moved by one, so that they can be weighed against each other.
bool isSmallChange(const DesignChange& change) {
    return change.kind == ChangeKind::kRange ||
           (change.kind == ChangeKind::kStep && std::abs(change.step) <= 2);
}

// The entry must already be surveyed if its outcome is kChanged: the figure is read from
// entry.changed, which is empty until then.
std::optional<double> changeInFigure(const SurveyedDesign& design, const SensitivityEntry& entry,
                                     const Objective& objective) {
    if (entry.result.outcome != ChangeOutcome::kChanged) {
        return std::nullopt;
    }
    return objectiveValue(objective, entry.changed.summary) -
           objectiveValue(objective, design.summary);
}

std::optional<Cost> changeInCost(const SurveyedDesign& design, const SensitivityEntry& entry,
                                 const CostModel* costs) {
    if (costs == nullptr || entry.result.outcome != ChangeOutcome::kChanged) {
        return std::nullopt;
    }
    const std::optional<Cost> before =
        designCost(*costs, profileFromNumbers(design.design.numbers));
    // Cost depends on the numbers alone, so this does not need the changed design's survey.
    const std::optional<Cost> after = designCost(*costs, profileFromNumbers(entry.result.numbers));
    if (!before || !after) {
        return std::nullopt;
    }
    return *after - *before;
}

// Keeps `candidate` when its gain is larger than the best so far (the first of equals stays).
void keepLargest(std::optional<std::size_t>& best, double& bestGain, std::size_t candidate,
                 double gain) {
    // The first candidate is taken whatever bestGain holds, which lets losses compete although
    // bestGain starts at 0. Gains of -3, -1 and -1 at positions 4, 6 and 9 keep 4, then 6, and
    // stay at 6.
    if (!best || gain > bestGain) {
        best = candidate;
        bestGain = gain;
    }
}

// The gain of a change: its change in the figure, signed as the objective counts it; none for a
// change that leaves the design as it is or whose change is not a number.
std::optional<double> gainOf(const Sensitivity& sensitivity, const SensitivityEntry& entry) {
    // NaN has to be dropped here: it compares false with everything, so a NaN kept first would
    // never be replaced, and it would break the ordering that the sort in largestFirst relies on.
    if (!entry.figureChange || std::isnan(*entry.figureChange)) {
        return std::nullopt;
    }
    return objectiveGain(sensitivity.objective, *entry.figureChange, 0);
}

// The single steps the page shows: the one worth most, and the narrowing one that costs least
// (a narrowing step that gains is no cost, so it is not that one).
void chooseKeySteps(Sensitivity& sensitivity) {
    double largestGain = 0;
    double smallestLoss = 0;
    for (std::size_t i = 0; i < sensitivity.entries.size(); ++i) {
        const SensitivityEntry& entry = sensitivity.entries[i];
        const std::optional<double> gain = gainOf(sensitivity, entry);
        if (!isSingleStep(entry.change) || !gain) {
            continue;
        }
        if (*gain > 0) {
            keepLargest(sensitivity.worthMost, largestGain, i, *gain);
        }
        // A narrowing step with a gain of exactly 0 belongs here and beats every real loss.
        if (*gain <= 0 && narrows(sensitivity.design.design.numbers, entry.result.numbers)) {
            keepLargest(sensitivity.costsLeast, smallestLoss, i, *gain);
        }
    }
}

struct Weighed {
    std::size_t position;
    double gain;
};

// The first kKeyChangeCount by gain, largest first, ties in table order.
std::vector<std::size_t> largestFirst(std::vector<Weighed> weighed) {
    // The sort has to be stable to keep ties in table order. Losses are negative gains, so the
    // same order puts the smallest loss first: -1 comes before -4.
    std::stable_sort(weighed.begin(), weighed.end(),
                     [](const Weighed& a, const Weighed& b) { return a.gain > b.gain; });
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < weighed.size() && i < kKeyChangeCount; ++i) {
        positions.push_back(weighed[i].position);
    }
    return positions;
}

// Collects gains and narrowing losses in two lists, then ranks each. Positions count through both
// entry lists, so they must be resolved with keyEntry and not used as indices into entries alone.
void chooseKeyChanges(Sensitivity& sensitivity) {
    std::vector<Weighed> gains;
    std::vector<Weighed> losses;
    const std::size_t count = sensitivity.entries.size() + sensitivity.fairEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const SensitivityEntry& entry = keyEntry(sensitivity, i);
        const std::optional<double> gain = gainOf(sensitivity, entry);
        if (!isSmallChange(entry.change) || !gain) {
            continue;
        }
        const bool narrowing = narrows(sensitivity.design.design.numbers, entry.result.numbers);
        // Noted before the sign of the gain is looked at, so a narrowing change that gains, or
        // that leaves the figure as it was, still counts although it is never listed as a loss.
        sensitivity.anyNarrows = sensitivity.anyNarrows || narrowing;
        if (*gain > 0) {
            gains.push_back({i, *gain});
        } else if (*gain < 0 && narrowing) {
            losses.push_back({i, *gain});
        }
    }
    sensitivity.mostWorth = largestFirst(std::move(gains));
    sensitivity.leastCost = largestFirst(std::move(losses));
}

// Fills in the changed design of each entry that alters the base. Positions are grouped by the
// dimension of the number changed, because surveyChangedDesigns takes designs that differ from the
// base in one dimension. Each position lands in at most one group, so no two tasks write to the
// same entry; the vectors must not grow while the tasks run.
void surveyEntries(Sensitivity& sensitivity, const TaskRunner& runner) {
    const Design& base = sensitivity.design.design;
    const std::size_t count = sensitivity.entries.size() + sensitivity.fairEntries.size();
    std::array<std::vector<std::size_t>, kDimensionCount> changedOf{};
    for (std::size_t i = 0; i < count; ++i) {
        const SensitivityEntry& entry = keyEntry(sensitivity, i);
        if (entry.result.outcome == ChangeOutcome::kChanged) {
            changedOf[dimensionOfNumber(entry.change.number)].push_back(i);
        }
    }
    // A writable counterpart of keyEntry; both must split the positions in the same way.
    const auto entryAt = [&sensitivity](std::size_t i) -> SensitivityEntry& {
        return i < sensitivity.entries.size()
                   ? sensitivity.entries[i]
                   : sensitivity.fairEntries[i - sensitivity.entries.size()];
    };
    runTasks(runner, kDimensionCount, [&](std::size_t d) {
        std::vector<Design> changed;
        for (const std::size_t i : changedOf[d]) {
            changed.push_back({base.name, entryAt(i).result.numbers});
        }
        std::vector<SurveyedDesign> surveyed =
            surveyChangedDesigns(base, static_cast<Dimension>(d), std::move(changed));
        // Results are matched to entries by index alone, so the designs have to be handed over in
        // the order of changedOf[d].
        for (std::size_t k = 0; k < surveyed.size(); ++k) {
            entryAt(changedOf[d][k]).changed = std::move(surveyed[k]);
        }
    });
}

// Entries keep the order of `changes`, which later decides ties. An entry whose change does not
// alter the design stays in the list, with an empty survey.
std::vector<SensitivityEntry> unsurveyedEntries(const InputNumbers& numbers,
                                                const std::vector<DesignChange>& changes) {
    std::vector<SensitivityEntry> entries;
    for (const DesignChange& change : changes) {
        entries.push_back({change, applyChange(numbers, change), {}, {}});
    }
    return entries;
}

}  // namespace

// With 30 regular entries, position 29 is the last of them and position 32 is fairEntries[2]. The
// position must be below the two sizes added together.
const SensitivityEntry& keyEntry(const Sensitivity& sensitivity, std::size_t position) {
    return position < sensitivity.entries.size()
               ? sensitivity.entries[position]
               : sensitivity.fairEntries[position - sensitivity.entries.size()];
}

// Handles one change without a runner or cost model, so costChange stays none.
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
                              const TaskRunner& runner, const CostModel* costs) {
    // `design` is moved from here, so everything below reads sensitivity.design instead.
    Sensitivity sensitivity{std::move(design), objective, {}, {}, {}, {}, {}, {}, false, false};
    const InputNumbers& numbers = sensitivity.design.design.numbers;
    sensitivity.entries = unsurveyedEntries(numbers, sensitivityChanges());
    sensitivity.fairEntries = unsurveyedEntries(numbers, fairChanges(numbers));
    sensitivity.withCosts = costs != nullptr;
    surveyEntries(sensitivity, runner);
    // Looping over pointers updates the two vectors in place; a braced list of the vectors
    // themselves would hold copies, and the results would be lost.
    for (auto* entries : {&sensitivity.entries, &sensitivity.fairEntries}) {
        for (SensitivityEntry& entry : *entries) {
            entry.figureChange = changeInFigure(sensitivity.design, entry, objective);
            entry.costChange = changeInCost(sensitivity.design, entry, costs);
        }
    }
    // Both choosers read figureChange through gainOf, so they have to follow the loop that sets
    // it.
    chooseKeySteps(sensitivity);
    chooseKeyChanges(sensitivity);
    return sensitivity;
}

}  // namespace habcalc

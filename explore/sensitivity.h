#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "explore/costs/cost_model.h"
#include "explore/design.h"
#include "explore/design_change.h"
#include "explore/objective.h"
#include "explore/task_runner.h"

namespace habcalc {

// What each change of a design (see explore/design_change.h) does to it: every changed design
// surveyed as a design of its own (surveyDesign), so its figures are those a run of it prints,
// with the change in the objective's figure and the steps worth knowing first. No files, no
// state: the command line's --sensitivity and the page both take it as it is.

struct SensitivityEntry {
    DesignChange change;
    ChangedNumbers result;
    SurveyedDesign changed;  // surveyed when result.outcome is kChanged (else empty); named as
                             // the design
    // The changed design's value of the objective's figure minus the design's; none when the
    // change is impossible or leaves the design unchanged; NaN when either is not a number.
    std::optional<double> figureChange;
    // With costs: the changed design's cost minus the design's; none without costs, for a change
    // that leaves the design as it is, or when either design is not for sale.
    std::optional<Cost> costChange = std::nullopt;
};

// How many changes each of the lists of the changes worth most and of those that cost least
// holds at most.
inline constexpr std::size_t kKeyChangeCount = 5;

struct Sensitivity {
    SurveyedDesign design;
    Objective objective;
    std::vector<SensitivityEntry> entries;  // in sensitivityChanges() order
    // The changes of fairChanges(): the ranges moved by one on both sides and the steps of two.
    std::vector<SensitivityEntry> fairEntries;
    // The steps worth knowing first, among the steps of one (-1 and +1) that change the design,
    // as positions in `entries`: the one with the largest gain under the objective (none when
    // none gains), and of those that narrow the design (see narrows) the one with the smallest
    // loss (none when none narrows; its change may be no loss at all, but never a gain).
    // Ties go to the first in table order; a change that is not a number is passed over.
    std::optional<std::size_t> worthMost;
    std::optional<std::size_t> costsLeast;
    // The changes worth knowing first among the steps of one and two and the ranges moved by one
    // (not the steps of five, immunity or a switch of terraforming), as positions in entries
    // followed by fairEntries (see keyEntry): up to kKeyChangeCount that gain most, largest gain
    // first; and up to kKeyChangeCount of those that narrow the design at a loss, smallest loss
    // first. A change that gains is never among the second, nor one that changes nothing among
    // the first. Ties go to the first in table order.
    std::vector<std::size_t> mostWorth;
    std::vector<std::size_t> leastCost;
    // Whether any of those changes narrows the design, at a loss or not.
    bool anyNarrows = false;
    bool withCosts = false;  // whether the entries carry costChange
};

// The entry at `position` of entries followed by fairEntries.
const SensitivityEntry& keyEntry(const Sensitivity& sensitivity, std::size_t position);

// One change of `design`, surveyed when it changes the design.
SensitivityEntry surveyChange(const SurveyedDesign& design, const DesignChange& change,
                              const Objective& objective);

// Every change of sensitivityChanges(): up to 42 surveys, those of each dimension together (each
// change moves the numbers of one dimension), the dimensions as tasks of `runner`.
// With `costs` (may be null) each entry also carries its change in cost.
Sensitivity surveySensitivity(SurveyedDesign design, const Objective& objective,
                              const TaskRunner& runner = inTurn(),
                              const CostModel* costs = nullptr);

}  // namespace habcalc

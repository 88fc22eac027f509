#pragma once

#include <cstddef>
#include <optional>
#include <vector>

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
};

struct Sensitivity {
    SurveyedDesign design;
    Objective objective;
    std::vector<SensitivityEntry> entries;  // in sensitivityChanges() order
    // The steps worth knowing first, among the steps of one (-1 and +1) that change the design,
    // as positions in `entries`: the one with the largest gain under the objective (none when
    // none gains), and of those that narrow the design (see narrows) the one with the smallest
    // loss, that is the largest gain (none when none narrows; its change may be no loss at all).
    // Ties go to the first in table order; a change that is not a number is passed over.
    std::optional<std::size_t> worthMost;
    std::optional<std::size_t> costsLeast;
};

// One change of `design`, surveyed when it changes the design.
SensitivityEntry surveyChange(const SurveyedDesign& design, const DesignChange& change,
                              const Objective& objective);

// Every change of sensitivityChanges(): up to 42 surveys, those of each dimension together (each
// change moves the numbers of one dimension), the dimensions as tasks of `runner`.
Sensitivity surveySensitivity(SurveyedDesign design, const Objective& objective,
                              const TaskRunner& runner = inTurn());

}  // namespace habcalc

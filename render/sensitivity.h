#pragma once

#include <optional>
#include <vector>

#include "render/design.h"
#include "render/design_change.h"
#include "render/figures.h"

namespace habcalc {

// What each change of a design (see render/design_change.h) does to its figures: every changed
// design surveyed as a design of its own (surveyDesign), so its figures are those a run of it
// prints. No files, no state: the command line's --sensitivity and the page both take it.

struct SensitivityEntry {
    DesignChange change;
    ChangedNumbers result;
    SurveyedDesign changed;  // surveyed when result.outcome is kChanged (else empty); named as
                             // the design
};

struct Sensitivity {
    SurveyedDesign design;
    std::vector<SensitivityEntry> entries;  // in sensitivityChanges() order
};

// One change of `design`, surveyed when it changes the design.
SensitivityEntry surveyChange(const SurveyedDesign& design, const DesignChange& change);

// Every change of sensitivityChanges(): up to 42 surveys.
Sensitivity surveySensitivity(SurveyedDesign design);

// The change in `figure`, the changed design's value minus the design's; none when the change
// is impossible or leaves the design unchanged. NaN when either value is not a number.
std::optional<double> figureChange(const Sensitivity& sensitivity, const SensitivityEntry& entry,
                                   const Figure& figure);

// The steps worth knowing first, among the steps of one (-1 and +1) that change the design:
// the one with the largest gain in the figure (null when none gains), and of those that narrow
// the design (see narrows) the one with the smallest loss, that is the largest change (null when
// none narrows; its change may be no loss at all). Ties go to the first in table order; a change
// that is not a number is passed over. Both point into the sensitivity, so it must outlive them;
// a temporary is refused at compile time.
struct KeySteps {
    const SensitivityEntry* worthMost;
    const SensitivityEntry* costsLeast;
};

KeySteps keySteps(const Sensitivity& sensitivity, const Figure& figure);
KeySteps keySteps(Sensitivity&& sensitivity, const Figure& figure) = delete;

}  // namespace habcalc

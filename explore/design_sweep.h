#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "explore/design.h"
#include "explore/task_runner.h"

namespace habcalc {

// A sweep: one of the nine numbers run over a range of values, a design surveyed for each. Each
// swept design is a design of its own (surveyDesign), so its figures are those a run of it
// prints. No files, no state: the command line's --sweep and the page both take it.

// The number (0..8, kInputNumberNames' order) and its values: from `from` toward `to` (either
// may be the larger) in steps of `step` (1 or more), `from` first; the last value is the last
// one not past `to`. A step below 1 gives no values.
struct SweepRange {
    std::size_t number;
    std::int16_t from;
    std::int16_t to;
    std::int16_t step;
};

std::vector<std::int16_t> sweepValues(const SweepRange& range);

// One value of the sweep and the design with the number set to it, surveyed and named as the
// swept design.
struct SweepRow {
    std::int16_t value;
    SurveyedDesign design;
};

// The rows of `design` swept over `range`, in the order of sweepValues. The values are surveyed
// together (surveyChangedDesigns), cut into as many parts as `runner` runs at once.
std::vector<SweepRow> surveySweep(const Design& design, const SweepRange& range,
                                  const TaskRunner& runner = inTurn());

}  // namespace habcalc

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/design.h"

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

// `design` with the number set to each value, in the order of sweepValues, each surveyed and
// named as `design`.
std::vector<SurveyedDesign> surveySweep(const Design& design, const SweepRange& range);

}  // namespace habcalc

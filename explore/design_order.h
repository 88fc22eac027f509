#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "explore/design.h"
#include "explore/objective.h"

namespace habcalc {

// The positions of `designs` best first by `objective`: the best score (objectiveScore) first,
// designs with equal scores in their given order, and those whose figure is not a number last.
// How --sort orders the rows of a batch or a sweep, and how a list of designs is sorted by any
// figure.
std::vector<std::size_t> bestFirst(std::span<const SurveyedDesign> designs,
                                   const Objective& objective);

// The same order of designs whose scores are `scores`, one per design, for a front end that keeps
// the figures' values rather than the designs: a raised figure's values are its scores.
std::vector<std::size_t> bestFirst(std::span<const double> scores);

}  // namespace habcalc

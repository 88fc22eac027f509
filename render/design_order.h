#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "render/design.h"
#include "render/figures.h"

namespace habcalc {

// The positions of `designs` best first by `figure`: the largest value first, designs with equal
// values in their given order, and those whose value is not a number last. How --sort orders the
// rows of a batch or a sweep, and how a list of designs is sorted by any figure.
std::vector<std::size_t> bestFirst(std::span<const SurveyedDesign> designs, const Figure& figure);

// The same order of designs whose values of the figure are `values`, one per design, for a front
// end that keeps the values rather than the designs.
std::vector<std::size_t> bestFirst(std::span<const double> values);

}  // namespace habcalc

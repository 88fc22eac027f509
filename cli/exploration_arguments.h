#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/command_line_record.h"
#include "explore/design_sweep.h"
#include "summary/summary_figure.h"

namespace habcalc {

// The value of the option that sweeps a number of the design (--sweep). The values the page
// takes as well, a figure and points, are read by render/option_values.h.

// Reads "NAME=FROM:TO" or "NAME=FROM:TO:STEP": NAME the column of one of the nine numbers
// ("grav_bound_2"), FROM and TO whole numbers the number can take (see numberScale: a bound 0 to
// 100, an amount 0 to 32767), STEP a whole number of 1 or more (1 when left out). Returns the
// reason it cannot be read, naming --sweep and the numbers, or an empty text; `range` is then
// unchanged.
std::string readSweepArgument(std::string_view value, std::optional<SweepRange>& range);

}  // namespace habcalc

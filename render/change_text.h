#pragma once

#include <string>

#include "explore/design_change.h"

namespace habcalc {

// How tables and records name a change of a design (explore/design_change.h).

// What a change moves: the number's column ("grav_bound_1"), or for kImmune the dimension's name
// in lower case ("grav").
std::string changedName(const DesignChange& change);

// The change itself: the step with its sign ("-5", "+1"), "immune", or "off" or "on" for a switch
// of the amount as it is in `numbers` (the design before the change).
std::string changeText(const DesignChange& change, const InputNumbers& numbers);

// The change in a player's words, as the page's headings name the numbers: "Temp lower bound
// 35 to 34" (from `before` to `after`, the design's numbers before and after it), "Grav made
// immune", "Rad terraforming switched on". Allocates.
std::string changeWords(const DesignChange& change, const InputNumbers& before,
                        const InputNumbers& after);

}  // namespace habcalc

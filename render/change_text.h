#pragma once

#include <string>

#include "explore/design_change.h"

namespace habcalc {

// How tables and records name a change of a design (explore/design_change.h).

// What a change moves: the number's column ("grav_bound_1"), or for kImmune and kRange the
// dimension's name in lower case ("grav").
std::string changedName(const DesignChange& change);

// The change itself: the step with its sign ("-5", "+1"), "immune", or "off" or "on" for a switch
// of the amount as it is in `numbers` (the design before the change), or for a range moved on
// both sides "widen", "narrow", "down" or "up".
std::string changeText(const DesignChange& change, const InputNumbers& numbers);

// How a range moved on both sides is named: "widen", "narrow", "down" or "up".
std::string rangeMoveText(const DesignChange& change);

// The change in a player's words, as the page's headings name the numbers: "Temp lower bound
// 35 to 34" (from `before` to `after`, the design's numbers before and after it), "Temp range
// 35:65 to 34:66", "Grav made immune", "Rad terraforming switched on". Allocates.
std::string changeWords(const DesignChange& change, const InputNumbers& before,
                        const InputNumbers& after);

}  // namespace habcalc

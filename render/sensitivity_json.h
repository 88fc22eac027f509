#pragma once

#include <string>

#include "render/sensitivity.h"

namespace habcalc {

// The sensitivity as one JSON object, for a viewer that shows each change beside its control:
//
//   {"figure": the figure's column, "value": the design's value (null when not a number),
//    "changes": [one object per entry, in table order: "changed" and "step" as the records name
//    them, "number" (0..8, the number the change moves; for "immune" the dimension's first
//    bound), "outcome" ("changed", "unchanged" or "impossible"), "partial" (a step stopped at the
//    end of the scale), "numbers" (the nine numbers after the change), "change" (the change in
//    the figure, null when there is none or it is not a number) and "changeText" (the change
//    rounded as the table shows it: "+0.54", "unchanged", "immune", "off")],
//    "worthMost", "costsLeast": the positions in "changes" of keySteps' entries, or null}
//
// Numbers have the six significant digits of every printed figure. Allocates.
std::string sensitivityJson(const Sensitivity& sensitivity, const Figure& figure);

}  // namespace habcalc

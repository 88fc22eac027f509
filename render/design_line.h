#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "explore/design.h"

namespace habcalc {

// One readable line (without its line end) with the design and its figures: the batch line
// (none for a design from the command line), the design, the habitable share, the averages, the
// five bands and the ten deciles, each rounded to two decimals. With a baseline (may be null) each
// figure is followed by the baseline's and the difference, design minus baseline: "habitable 73.64%
// vs 8.58% (+65.06)". A figure that is not a number reads "NaN". The names are shown as
// terminalText shows them, since the line is meant for a terminal. Allocates the line.
std::string designLine(const SurveyedDesign& design, std::optional<std::size_t> batchLine,
                       const SurveyedDesign* baseline);

}  // namespace habcalc

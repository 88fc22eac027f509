#pragma once

#include <cstddef>
#include <optional>

#include "render/design.h"
#include "summary/survey_summary.h"

namespace habcalc {

// One design's figures, and the batch line it came from.
struct DesignResult {
    std::optional<std::size_t> line;  // none for a design from the command line
    Design design;
    SurveySummary summary;
};

}  // namespace habcalc

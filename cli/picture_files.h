#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

#include "explore/design.h"
#include "explore/map_slice.h"

namespace habcalc {

// The pictures a run writes besides its other output: the chart of the distribution, the map of
// the planet values on one slice of the grid, and the map of the changes against the baseline on
// the same slice.
struct PictureRequest {
    std::optional<std::filesystem::path> chartFile;
    std::optional<double> chartYMaxPercent;  // none: the chart scales to its bars
    std::optional<std::filesystem::path> mapFile;
    MapSlice mapSlice{kRad, kDefaultMapRad};
    std::optional<std::filesystem::path> differenceMapFile;  // drawn when there is a baseline
};

// Writes the chart of `design` (beside `baseline`, which may be null), its map and its difference
// map against the baseline (their slices computed by explore/map_slice.h), as far as `request` asks
// for them, each captioned with the design and each replaced whole or not at all (see
// writeWholeFile). A file that cannot be written in full gets its path and the system's reason on
// `errors`. With a `console` (the full run's; may be null), "Writing svg chart...", "Writing svg
// map..." or "Writing svg difference map..." after an empty line before each, and a failed file's
// line there too, so each stream says a failure once. Returns whether every file asked for was
// written.
bool writePictureFiles(std::ostream* console, std::ostream& errors, const PictureRequest& request,
                       const SurveyedDesign& design, const SurveyedDesign* baseline);

}  // namespace habcalc

#pragma once

#include <filesystem>
#include <optional>

#include "model/habitat_profile.h"

namespace habcalc {

// Where a run puts its outputs and whether it waits at the end. The defaults are the plain run:
// report files in the working directory, no chart, and the pause.
struct SurveyOutputs {
    std::filesystem::path reportDirectory;  // empty: the working directory
    std::optional<std::filesystem::path> svgFile;
    bool pause = true;
};

// Scores the grid against `profile`, prints the histogram table and the summary
// statistics, writes the report files (and the chart, when asked for), prints the completion
// line with the elapsed milliseconds and waits for a key press. Writes to standard output.
void runSurvey(const HabitatProfile& profile, const SurveyOutputs& outputs = {});

}  // namespace habcalc

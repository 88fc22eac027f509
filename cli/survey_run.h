#pragma once

#include <filesystem>
#include <optional>

#include "cli/picture_files.h"
#include "model/habitat_profile.h"

namespace habcalc {

// Where a run puts its outputs and whether it waits at the end. The defaults are the plain run:
// report files in the working directory, no pictures, and the pause.
struct SurveyOutputs {
    std::filesystem::path reportDirectory;  // empty: the working directory
    PictureRequest pictures;
    Design design;  // the numbers and name the pictures are captioned with
    const SurveyedDesign* baseline = nullptr;  // drawn with the chart; may be null
    bool pause = true;
};

// Scores the grid against `profile`, prints the histogram table and the summary
// statistics, writes the report files (and the pictures, when asked for), prints the completion
// line with the elapsed milliseconds and waits for a key press. Writes to standard output; a
// file that cannot be written is also named, with the reason, on standard error. The prompt of
// the pause goes to standard error as well when a key can be read but standard output is no
// terminal, so whoever is to press the key sees it. Returns whether every file was written.
bool runSurvey(const HabitatProfile& profile, const SurveyOutputs& outputs = {});

}  // namespace habcalc

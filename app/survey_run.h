#pragma once

#include "habitat_profile.h"

namespace habcalc {

// The one process-wide profile: the defaults until the input stage overwrites it.
inline HabitatProfile activeProfile = defaultProfile;

// Scores the grid against `activeProfile`, prints the histogram table and the summary
// statistics, writes the report files into the working directory, prints the completion line
// with the elapsed milliseconds and waits for a key press. Writes to standard output.
void runSurvey();

}  // namespace habcalc

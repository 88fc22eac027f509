#pragma once

#include <filesystem>
#include <ostream>

#include "survey.h"

namespace habcalc {

// Writes "output.csv" (comma-separated) and "output.txt" (tab-separated) into `directory`,
// replacing them, with progress lines on `console`: the histogram header and its 101 lines,
// without percent signs. A file that cannot be created, or that cannot be written and closed
// in full, gets its line on the console, and the other file is still written.
void writeReportFiles(std::ostream& console, const HabHistogram& histogram,
                      const std::filesystem::path& directory);

}  // namespace habcalc

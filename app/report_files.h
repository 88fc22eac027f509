#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

#include "survey/histogram.h"

namespace habcalc {

// Creates (or truncates) `path` and fills it through `write`. A file that cannot be created
// gets "Could not open <name> for writing." on `console`; one that cannot be written and closed
// in full gets "Could not write <name>.". Returns whether the file was written in full.
bool writeFileOrReportFailure(std::ostream& console, const std::filesystem::path& path,
                              std::string_view name,
                              const std::function<void(std::ostream&)>& write);

// Writes "output.csv" (comma-separated) and "output.txt" (tab-separated) into `directory`,
// replacing them, with progress lines on `console`: the histogram header and its 101 lines,
// without percent signs. A file that fails gets its line on the console, and the other file is
// still written.
void writeReportFiles(std::ostream& console, const HabHistogram& histogram,
                      const std::filesystem::path& directory);

}  // namespace habcalc

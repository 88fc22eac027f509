#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

#include "survey/histogram.h"

namespace habcalc {

// Writes `path` whole through `write` (see writeWholeFile: replaced whole or not at all). A file
// that cannot be created gets "Could not open <name> for writing." on `console` (when not null);
// one that cannot be written, closed and put in place in full gets "Could not write <name>.".
// Either way `errors` gets a line naming `path` and the system's reason. A file written without
// the old file's permission bits gets only that line on `errors`. Returns whether the file was
// written with them.
bool writeFileOrReportFailure(std::ostream* console, std::ostream& errors,
                              const std::filesystem::path& path, std::string_view name,
                              const std::function<void(std::ostream&)>& write);

// Writes "output.csv" (comma-separated) and "output.txt" (tab-separated) into `directory`,
// replacing them, with progress lines on `console`: the histogram header and its 101 lines,
// without percent signs. A file that fails gets its lines on `console` and `errors`, and the
// other file is still written. Returns whether both were written.
bool writeReportFiles(std::ostream& console, std::ostream& errors, const HabHistogram& histogram,
                      const std::filesystem::path& directory);

}  // namespace habcalc

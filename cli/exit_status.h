#pragma once

#include <array>
#include <string_view>

namespace habcalc {

// What the program's exit status says; the usage text and the man page list these rows.
enum ExitStatus : int {
    kSuccess = 0,
    kDoneInPart = 1,
    kUsageError = 2,
};

struct ExitStatusRow {
    ExitStatus status;
    std::string_view meaning;  // one paragraph, plain text
};

inline constexpr std::array<ExitStatusRow, 3> kExitStatuses{{
    {kSuccess,
     "done as asked; the run without options also when a report file could not be written (the "
     "console says so)"},
    {kDoneInPart,
     "done in part: a report file, the chart or the map could not be written, a batch line was "
     "skipped, or standard output could not be written"},
    {kUsageError, "the command line, or a file it names, cannot be used; nothing was written"},
}};

}  // namespace habcalc

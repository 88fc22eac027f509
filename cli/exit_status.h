/*
 * Keeps the numbers the program exits with next to the wording that explains them, so that the
 * help texts can be built from one table. Nothing ties the enumerators to the rows, so a new
 * status needs both.
 */
#pragma once

#include <array>
#include <string_view>

namespace habcalc {

// What the program's exit status says; the usage text and the man page list these rows.
enum ExitStatus : int {
    // The enumeration is unscoped, so a status converts to the int that main returns without a
    // cast. Scripts test these values, and zero is success by convention.
    kSuccess = 0,
    kDoneInPart = 1,
    kUsageError = 2,
};

// The views own no text; the rows below point at string literals, which last for the whole run.
struct ExitStatusRow {
    ExitStatus status;
    std::string_view meaning;  // what the usage says, plain text
    std::string_view detail;   // what the man page adds after it
};

// The array's size is written out and has to grow with a new row. Neighbouring literals are joined
// without a separator, so a piece that continues on the next line ends with its own blank.
inline constexpr std::array<ExitStatusRow, 3> kExitStatuses{{
    {kSuccess,
     "done as asked; the run without options also when a report file could not be written or "
     "lost its permission bits (the console or standard error says so)",
     "That run keeps its console contract: the console's \"Could not open ...\" or \"Could not "
     "write ...\" line, and the reason on standard error, say what failed."},
    {kDoneInPart,
     "done in part: a report file, the chart or the map could not be written (or the system "
     "refused it, or it lost the old file's permission bits), a batch line was skipped, or "
     "standard output could not be written",
     "For --summary, --format, --sensitivity and --sweep only the chart or a map can fail to be "
     "written; for --best and --frontier also the --write-design file. When standard output fails "
     "the report files are still written. Standard error "
     "names what failed."},
    {kUsageError, "the command line, or a file it names, cannot be used; nothing was written",
     "That is an unknown option, a missing, empty or bad value, options that do not go together, "
     "a missing output directory, an -i, --baseline or --batch file that cannot be opened, an -i "
     "or --baseline file that cannot be read to its end (also with design options), standard "
     "input or another input that can be read once named twice, a batch whose standard output "
     "or error goes into its own file, an output that would overwrite the input or another "
     "output, a --sweep of a bound of a dimension the design makes immune, a --costs file that "
     "cannot be read or holds an error (named by its line), a --best without a budget, a "
     "budget below the cheapest design the costs allow, or costs that sell no design at all. "
     "The reason goes to standard error, with a usage hint unless the usage was fine."},
}};

}  // namespace habcalc

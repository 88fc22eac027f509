#pragma once

#include <string_view>
#include <vector>

namespace habcalc {

// The whole program for the arguments after its name; returns the exit status:
// 0 on success, and for the run without arguments also when a report file could not be written
//   (the console says so, as it always has);
// 1 when the run was done in part: a report file, the chart or the map could not be written (a
//   run with options, or a one-line result), a batch skipped lines, or standard output could not
//   be written (named on standard error with the system's reason; the report files are still
//   written);
// 2 when the command line, or a file it names, cannot be used: the reason on standard error
//   (with a usage hint where the usage was at fault), and nothing written.
// Sets up the console for the run (see Console) and puts it back.
int runCalculator(const std::vector<std::string_view>& arguments);

}  // namespace habcalc

#pragma once

#include <string_view>
#include <vector>

namespace habcalc {

// The whole program for the arguments after its name; returns the exit status: 0 on success,
// 1 when a batch skipped lines it could not read or a one-line result could not write a chart
// or map it was asked for, 2 for an unusable command line (the reason and a usage hint on
// standard error, nothing written).
int runCalculator(const std::vector<std::string_view>& arguments);

}  // namespace habcalc

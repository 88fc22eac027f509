#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace habcalc::testing {

// The option names ("-i", "--input", ...) of a usage text's "Options:" section, in order: the
// words starting with '-' in the left column of each option line (a line indented by less than
// the help column). Empty when there is no such section.
std::vector<std::string> usageOptions(std::string_view usage);

// The option names of a man page's OPTIONS section: the words starting with '-' on the tag line
// of each .TP item, with the roff escapes for hyphens and fonts taken out. Empty when there is
// no such section.
std::vector<std::string> manPageOptions(std::string_view roff);

// The names of `wanted` that `offered` lacks, in the order of `wanted`.
std::vector<std::string> missingNames(const std::vector<std::string>& wanted,
                                      const std::vector<std::string>& offered);

}  // namespace habcalc::testing

#pragma once

#include <string>
#include <string_view>

namespace habcalc {

// The usage text for --help, made from the option rows, the costs file's statements and the exit
// statuses: every option with its values, meaning and example, every statement of a costs file
// with its meaning and example, the exit statuses, and examples.
std::string usageText();

// The line that follows a command-line error on standard error.
inline constexpr std::string_view kUsageHint = "Run 'habcalc --help' for usage.";

}  // namespace habcalc

#pragma once

#include <string>
#include <string_view>

namespace habcalc {

// The documents made from the option rows and the exit statuses, so that none of them is kept
// in step by hand. The build writes them with the program (see generate_documents.cpp).

// The man page: `page` (the hand-written page, with "@PROJECT_VERSION@" where the version goes)
// with its marker lines replaced: kManOptionsMarker by the options, grouped under subsections,
// kManCostStatementsMarker by what every costs file shares and its statements, and
// kManExitStatusMarker by the exit statuses, each as a tagged paragraph.
inline constexpr std::string_view kManOptionsMarker = ".\\\" options from the option rows";
inline constexpr std::string_view kManCostStatementsMarker =
    ".\\\" costs file statements from their table";
inline constexpr std::string_view kManExitStatusMarker = ".\\\" exit statuses from their table";
std::string manPage(std::string_view page, std::string_view version);

// Completion scripts: each offers every option, and files, directories or words for the options
// whose values can be offered. The bash script needs bash 4.1 or later and nothing else (no
// bash-completion package).
std::string bashCompletion();
std::string zshCompletion();
std::string fishCompletion();

}  // namespace habcalc

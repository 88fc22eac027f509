#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line_record.h"

namespace habcalc {

// A parsed command line, or the reason it could not be parsed (then `error` is not empty).
struct ParsedCommandLine {
    CommandLine commandLine;
    std::string error;
};

// Parses the arguments after the program name by the option rows (cli/options.h). Options take
// their values as the next arguments ("--input FILE"); a long option with one value may also be
// written "--input=FILE". An unknown option, a missing or malformed value, an empty FILE or DIR,
// an option given twice and options that do not go together are errors, wherever "-h"/"--help" or
// "--version" stands; without an error, the first of those two wins over everything else.
// "--grav", "--temp" and "--rad" with a single whole number are the maps' slice, with anything
// else the design's range. An option whose value may be left out takes the next argument only
// when it does not start with "-". A --baseline value that starts with "-" is read as design
// options, any other as a file name (not opened here).
ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

}  // namespace habcalc

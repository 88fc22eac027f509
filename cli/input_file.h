#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/design_source.h"
#include "model/habitat_profile.h"
#include "model/input_numbers.h"

namespace habcalc {

// The path that stands for standard input where a file is read.
inline constexpr std::string_view kStandardInputPath = "-";

// The name of an input in messages: the path, or "standard input" for "-".
std::string inputName(const std::filesystem::path& path);

// What opening and reading a profile file gave: the read, or why the file could not be opened
// for reading (missing, no permission, a directory...); `read` then holds `start` unchanged.
struct ProfileFileRead {
    std::error_code openFailure;
    InputRead read;
};

// Opens `path` ("-": standard input, which is read to its end) and reads its nine numbers,
// starting from `start`, decoded and bounded as readInputNumbers says.
ProfileFileRead readProfileFile(const std::filesystem::path& path, const InputNumbers& start);

// Echoes the numbers under `heading`, then the resulting profile, as the console shows them.
void echoInputNumbers(std::ostream& out, const InputNumbers& numbers,
                      std::string_view heading = "Read from file: ");
void echoProfile(std::ostream& out, const HabitatProfile& profile);

// The one-line explanation on the error stream of why reading stopped, which number it was and
// that it and the numbers after it keep their defaults. Prints nothing when all nine were read.
void reportReadFailure(std::ostream& err, const std::filesystem::path& path, const InputRead& read);

// One line on the error stream per warning of `read`: "<source>:<line>: warning: ", then what
// was read and what it became.
void reportReadWarnings(std::ostream& err, std::string_view source, const InputRead& read);

// The input stage on the design as loaded (see loadDesign): echoes it on `out`. A file that
// cannot be opened gets "Could not open FILE file" on `out` and its path and the system's reason
// on `err`, and the design is then the defaults; the file's warnings and a number it holds but
// that cannot be read are named on `err`. Then the numbers are echoed under "Read from file: "
// (with design options: "Read from file and command line: " or, without an opened file, "Read
// from command line: "), followed by the resulting profile. A file that cannot be opened, and no
// design options, leave out the echo.
void readInputFile(const DesignSource& source, const LoadedDesign& loaded, std::ostream& out,
                   std::ostream& err);

}  // namespace habcalc

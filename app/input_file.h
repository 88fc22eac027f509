#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/design_source.h"
#include "model/habitat_profile.h"
#include "model/input_numbers.h"

namespace habcalc {

// Opens `path` and reads its nine numbers, starting from `start`. Nothing when the file cannot be
// opened for reading (missing, unreadable, or a directory).
std::optional<InputRead> readProfileFile(const std::filesystem::path& path,
                                         const InputNumbers& start);

// Echoes the numbers under `heading`, then the resulting profile, as the console shows them.
void echoInputNumbers(std::ostream& out, const InputNumbers& numbers,
                      std::string_view heading = "Read from file: ");
void echoProfile(std::ostream& out, const HabitatProfile& profile);

// The one-line explanation on the error stream of why reading stopped, which number it was and
// that it and the numbers after it keep their defaults. Prints nothing when all nine were read.
void reportReadFailure(std::ostream& err, const std::filesystem::path& path, const InputRead& read);

// The input stage: loads the design (see loadDesign) and echoes it on `out`. A file that cannot
// be opened gets "Could not open FILE file" on `out`, and the design is then the defaults; a
// number the file holds but that cannot be read is named on `err`. Then the numbers are echoed
// under "Read from file: " (with design options: "Read from file and command line: " or, without
// an opened file, "Read from command line: "), followed by the resulting profile. A file that
// cannot be opened, and no design options, leave out the echo.
LoadedDesign readInputFile(const DesignSource& source, std::ostream& out, std::ostream& err);

}  // namespace habcalc

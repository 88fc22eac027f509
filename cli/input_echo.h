#pragma once

#include <ostream>
#include <string_view>

#include "cli/design_source.h"
#include "model/habitat_profile.h"
#include "model/input_numbers.h"

namespace habcalc {

// Echoes the numbers under `heading`, then the resulting profile, as the console shows them.
void echoInputNumbers(std::ostream& out, const InputNumbers& numbers,
                      std::string_view heading = "Read from file: ");
void echoProfile(std::ostream& out, const HabitatProfile& profile);

// The input stage on the design as loaded (see loadDesign): echoes it on `out`. A file that
// cannot be opened gets "Could not open FILE file" on `out` and its path and the system's reason
// on `err`, and the design is then the defaults; the file's warnings and a number it holds but
// that cannot be read are named on `err`. Then the numbers are echoed under "Read from file: "
// (with design options: "Read from file and command line: " or, without an opened file, "Read
// from command line: "), followed by the resulting profile. A file that cannot be opened, and no
// design options, leave out the echo.
void printInputStage(const DesignSource& source, const LoadedDesign& loaded, std::ostream& out,
                     std::ostream& err);

}  // namespace habcalc

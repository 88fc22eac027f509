#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

#include "cli/design_arguments.h"
#include "explore/design.h"
#include "model/input_numbers.h"

namespace habcalc {

// Where a design comes from: a profile file (none: the defaults), and design options over it.
struct DesignSource {
    std::optional<std::filesystem::path> file;
    DesignOverrides overrides;
    bool fileMayBeMissing = false;  // a missing file stands for the defaults, without a word
};

// A design as loaded: its numbers and name, and how reading the file went.
struct LoadedDesign {
    Design design;
    bool fileOpened;                // false also when there is no file
    bool fileMissing;               // a file that may be missing was not there
    std::optional<InputRead> read;  // the file's read, when it was opened
    std::error_code openFailure;    // why the file could not be opened or read
    bool readFailed = false;        // the file opened, but reading it failed
};

// Reads the source's file (its numbers start from the defaults; a number that cannot be read
// keeps its start) and puts the overrides over the numbers. The name says where the design came
// from: the file as given, when it could be opened, or "defaults", followed by the overriding
// options ("designs/wide.txt --grav 20:80", "defaults --rad immune"); the defaults with nothing
// over them have no name.
LoadedDesign loadDesign(const DesignSource& source);

// What a run says on `err` about loading: a file that could not be opened ("habcalc: could not
// open FILE: REASON; scoring against the default profile"), or the file's warnings and a number
// it could not read. Nothing when all went well, or when a file that may be missing was.
void reportLoadProblems(std::ostream& err, const DesignSource& source, const LoadedDesign& loaded);

// Whether the source names a file that could not be opened (and was not allowed to be missing).
bool fileFailedToOpen(const DesignSource& source, const LoadedDesign& loaded);

}  // namespace habcalc

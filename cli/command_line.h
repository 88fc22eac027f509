#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_run.h"
#include "cli/design_arguments.h"
#include "cli/picture_files.h"
#include "model/planet_value.h"
#include "render/design_record.h"
#include "render/design_sweep.h"
#include "render/figures.h"
#include "render/map_slice.h"

namespace habcalc {

enum class Mode {
    kSurvey,       // the full run: input, survey, console, report files, pause
    kHelp,         // usage on standard output
    kVersion,      // the version on standard output
    kPlanet,       // score and explain one planet
    kBatch,        // one survey per profile line, CSV on standard output
    kSummary,      // one survey, its record on standard output: no report files, no pause
    kSensitivity,  // the design and each of its changes surveyed, a table or records
    kSweep,        // one survey per value of one number, records on standard output
};

// A baseline as given: a profile file, or design options in one argument.
struct BaselineArgument {
    std::filesystem::path file;  // empty when the baseline is given as design options
    DesignOverrides design;
};

// What the command line asks for. With no arguments: the full run on "input.txt", report files
// in the working directory, and the pause.
struct CommandLine {
    Mode mode = Mode::kSurvey;
    std::filesystem::path inputFile = "input.txt";
    bool inputFileGiven = false;
    bool fromDefaults = false;  // --defaults: the design starts from the defaults, not a file
    DesignOverrides design;     // overrides the profile file's numbers; without -i, the defaults'
    std::optional<RecordFormat> recordFormat;  // --summary or --format; with kBatch, CSV if none
    std::filesystem::path outputDirectory;     // empty: the working directory
    bool pause = true;
    PlanetPoint planet{};
    std::optional<PlanetPoint> base;  // with kPlanet: base values that differ from the current
    std::filesystem::path batchFile;
    std::optional<unsigned> jobs;  // with kBatch; none: one a processor core
    BatchPart part;                // with kBatch
    std::optional<std::filesystem::path> svgFile;
    std::optional<double> chartYMaxPercent;
    std::optional<BaselineArgument> baseline;
    std::optional<std::filesystem::path> mapFile;
    MapSlice mapSlice{kRad, kDefaultMapRad};
    std::optional<std::filesystem::path> differenceMapFile;
    const Figure* figure = &habitableShareFigure();  // what --sensitivity weighs the changes by
    std::optional<SweepRange> sweep;                 // with kSweep
    const Figure* sortFigure = nullptr;              // --sort: none keeps the records' order
};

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

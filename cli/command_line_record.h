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
#include "explore/costs/cost_model.h"
#include "explore/design_sweep.h"
#include "explore/map_slice.h"
#include "model/planet_value.h"
#include "render/design_record.h"
#include "render/option_values.h"
#include "summary/summary_figure.h"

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
    kSearch,       // the best design within a budget, readable or as records
    kFrontier,     // the best design for each budget of a range, a table or records, and a chart
};

// A baseline as given: a profile file, or design options in one argument.
struct BaselineArgument {
    std::filesystem::path file;  // empty when the baseline is given as design options
    DesignOverrides design;
};

// What the command line asks for, as parseCommandLine (cli/command_line.h) reads it by the option
// rows (cli/options.h), each of which stores its values in a field of its own. With no arguments:
// the full run on "input.txt", report files in the working directory, and the pause.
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
    // What --sensitivity weighs the changes by, raised.
    SummaryFigure sensitivityFigure = SummaryFigure::kHabitableShare;
    std::optional<SweepRange> sweep;          // with kSweep
    std::optional<SummaryFigure> sortFigure;  // --sort, best first; none keeps the records' order
    // The search and the frontier: the costs (none: the default costs), the budget (none: the
    // costs file's), the figure made best, raised, and the file the found design goes to.
    std::optional<std::filesystem::path> costsFile;
    std::optional<Cost> budget;
    SummaryFigure bestFigure = SummaryFigure::kHabitableShare;
    std::optional<BudgetRange> frontier;  // with kFrontier
    std::optional<std::filesystem::path> designFile;
};

}  // namespace habcalc

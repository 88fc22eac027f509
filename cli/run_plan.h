#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "cli/design_source.h"
#include "cli/picture_files.h"
#include "explore/costs/cost_reader.h"
#include "explore/objective.h"
#include "system/descriptor_streams.h"

namespace habcalc {

// A design the run uses, as loaded, with where it came from (for its messages).
struct PlannedDesign {
    DesignSource source;
    LoadedDesign loaded;
};

// The costs a search weighs designs by.
struct PlannedCosts {
    CostModel model;
    std::vector<CostWarning> warnings;
    std::string name;  // the file as messages name it, or "the default costs"
    bool given = false;
};

// The file a batch reads, open: standard input, or a file opened by the plan.
struct BatchInput {
    std::filesystem::path path;  // as given; "-" for standard input
    OwnedDescriptor file;        // closed for standard input
};

// The descriptor the batch is read from: standard input's for "-", else the file's.
int batchDescriptor(const BatchInput& batch);

// What one run does, decided from the command line before anything is written: the mode, the
// design and the baseline as loaded (files read), the outputs and whether to pause. Each mode
// runs from it alone.
struct RunPlan {
    Mode mode = Mode::kSurvey;
    PlannedDesign design;  // the design of kSurvey, kSummary and kPlanet
    std::optional<PlannedDesign> baseline;
    std::optional<RecordFormat> recordFormat;  // kSummary: the record; kBatch: CSV when none
    std::filesystem::path reportDirectory;     // kSurvey; empty: the working directory
    PictureRequest pictures;
    bool pause = true;
    PlanetSample planet{};  // kPlanet
    BatchInput batch;       // kBatch
    unsigned jobs = 1;      // kBatch, kSensitivity, kSweep: threads that survey
    BatchPart part;         // kBatch: the part of its lines to say
    Objective sensitivityObjective = raising(SummaryFigure::kHabitableShare);  // kSensitivity
    std::optional<SweepRange> sweep;                                           // kSweep
    std::optional<Objective> sortBy;  // kBatch, kSweep: best first; none: in order
    // kSearch, kFrontier and kSensitivity: the costs as read (the default costs when no file is
    // given), with the costs file's warnings, not yet said, and how messages name them.
    PlannedCosts costs;
    // kSearch, kFrontier: whether the design of the command line is the player's, to compare
    // with (an -i file, design options or --defaults); without them nothing is loaded.
    bool comparesWithDesign = false;
    Objective bestObjective = raising(SummaryFigure::kHabitableShare);
    Cost budget = 0;                                  // kSearch
    BudgetRange frontier{0, 0};                       // kFrontier
    std::optional<std::filesystem::path> designFile;  // kSearch: where the best design goes
};

// Why a run was refused: the reason, and whether the usage was at fault (then the usage hint
// follows it). Nothing was written.
struct Refusal {
    std::string reason;
    bool usageAtFault = true;
};

// The plan, or why there is none.
struct PlannedRun {
    RunPlan plan;
    std::optional<Refusal> refusal;
};

// Decides what the command line asks for, refusing what cannot succeed: one input that can be read
// only once named as two of the inputs (standard input as "-" or /dev/stdin, any /dev/fd/N, one
// pipe or FIFO), a batch whose standard output or error goes into its own file, an output directory
// that is not one, an output that would overwrite an input or another output, an -i, --baseline
// or --batch file that cannot be opened, a sweep of a bound of a dimension the design makes
// immune, a costs file that cannot be read, a search without a budget. Reads the design,
// baseline and costs files (their warnings are
// kept in the plan, to be said by the run); opens the batch file. Help and version plan nothing.
PlannedRun planRun(const CommandLine& commandLine);

}  // namespace habcalc

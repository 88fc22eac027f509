#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "cli/design_source.h"
#include "cli/picture_files.h"
#include "explore/objective.h"
#include "system/descriptor_streams.h"

namespace habcalc {

// A design the run uses, as loaded, with where it came from (for its messages).
struct PlannedDesign {
    DesignSource source;
    LoadedDesign loaded;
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

// Decides what the command line asks for, refusing what cannot succeed: standard input named as
// two of the inputs ("-", /dev/stdin), an output directory
// that is not one, an output that would overwrite an input or another output, an -i, --baseline
// or --batch file that cannot be opened, a sweep of a bound of a dimension the design makes
// immune. Reads the design and baseline files (their warnings are
// kept in the plan, to be said by the run); opens the batch file. Help and version plan nothing.
PlannedRun planRun(const CommandLine& commandLine);

}  // namespace habcalc

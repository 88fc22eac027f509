#include "cli/run_plan.h"

#include <algorithm>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/profile_file.h"
#include "explore/design_change.h"
#include "render/text_join.h"
#include "system/descriptor_io.h"
#include "system/file_identity.h"

namespace habcalc {
namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) {
    return joined({"'", path.string(), "'"});
}

// Design options change the design the run would read: the -i file, or input.txt. Under design
// options input.txt may be missing (the options then go over the defaults without a word), while
// without them the console has always said that it could not be opened.
DesignSource designSourceOf(const CommandLine& commandLine) {
    if (commandLine.fromDefaults) {
        return {std::nullopt, commandLine.design};
    }
    const bool mayBeMissing = !commandLine.inputFileGiven && hasOverrides(commandLine.design);
    return {commandLine.inputFile, commandLine.design, mayBeMissing};
}

DesignSource baselineSourceOf(const BaselineArgument& baseline) {
    return {baseline.file.empty() ? std::nullopt : std::optional(baseline.file), baseline.design};
}

// A file the run reads or writes, as messages name it.
struct RunFile {
    std::string role;
    fs::path path;
};

// Writing an output over an input or over another output would lose what was there before the
// run could use it, so such a run is refused whole.
std::optional<Refusal> clashingOutputs(const CommandLine& commandLine) {
    std::vector<RunFile> files;
    const DesignSource source = designSourceOf(commandLine);
    if (source.file && *source.file != kStandardInputPath) {
        files.push_back({"the input file", *source.file});
    }
    if (commandLine.baseline && !commandLine.baseline->file.empty() &&
        commandLine.baseline->file != kStandardInputPath) {
        files.push_back({"the baseline file", commandLine.baseline->file});
    }
    const std::size_t firstOutput = files.size();
    if (commandLine.mode == Mode::kSurvey) {
        for (const char* report : {"output.csv", "output.txt"}) {
            files.push_back({"the report", commandLine.outputDirectory / report});
        }
    }
    if (commandLine.svgFile) {
        files.push_back({"the chart", *commandLine.svgFile});
    }
    if (commandLine.mapFile) {
        files.push_back({"the map", *commandLine.mapFile});
    }
    if (commandLine.differenceMapFile) {
        files.push_back({"the difference map", *commandLine.differenceMapFile});
    }
    for (std::size_t output = firstOutput; output < files.size(); ++output) {
        for (std::size_t earlier = 0; earlier < output; ++earlier) {
            if (nameSameFile(files[output].path, files[earlier].path)) {
                return Refusal{joined({files[output].role, " ", quoted(files[output].path),
                                       " would overwrite ", files[earlier].role, " ",
                                       quoted(files[earlier].path)})};
            }
        }
    }
    return std::nullopt;
}

bool namesStandardInput(const fs::path& path) {
    return path == kStandardInputPath || descriptorNamedBy(path) == 0;
}

// Standard input can be read once: a second reader would find it at its end and score the
// defaults without a word.
std::optional<Refusal> standardInputNamedTwice(const CommandLine& commandLine) {
    std::vector<std::string_view> readers;
    const DesignSource source = designSourceOf(commandLine);
    if (commandLine.mode != Mode::kBatch && source.file && namesStandardInput(*source.file)) {
        readers.push_back("--input");
    }
    if (commandLine.baseline && namesStandardInput(commandLine.baseline->file)) {
        readers.push_back("--baseline");
    }
    if (commandLine.mode == Mode::kBatch && namesStandardInput(commandLine.batchFile)) {
        readers.push_back("--batch");
    }
    if (readers.size() < 2) {
        return std::nullopt;
    }
    return Refusal{joined({"standard input is named twice, by ", readers[0], " and ", readers[1]})};
}

// What can be known about the outputs before anything is written.
std::optional<Refusal> unusableOutputs(const CommandLine& commandLine) {
    std::error_code ignored;  // a path that cannot be examined is no usable directory
    if (!commandLine.outputDirectory.empty() &&
        !fs::is_directory(commandLine.outputDirectory, ignored)) {
        return Refusal{joined({"--output-dir: ", quoted(commandLine.outputDirectory),
                               " is not an existing directory"})};
    }
    if (commandLine.mode == Mode::kSurvey || commandLine.mode == Mode::kSummary ||
        commandLine.mode == Mode::kSensitivity || commandLine.mode == Mode::kSweep) {
        return clashingOutputs(commandLine);
    }
    return std::nullopt;
}

// Loads a design; a file named on the command line must open (the default input.txt may be
// missing: the defaults are scored then, as the console has always said). The usage was fine,
// so a file that cannot be read gets its reason without the usage hint.
std::optional<Refusal> loadPlannedDesign(const DesignSource& source, bool fileMustOpen,
                                         std::string_view option, PlannedDesign& design) {
    design = {source, loadDesign(source)};
    if (fileMustOpen && fileFailedToOpen(source, design.loaded)) {
        return Refusal{joined({option, ": cannot read ", quoted(*source.file), ": ",
                               design.loaded.openFailure.message()}),
                       false};
    }
    return std::nullopt;
}

// One a processor core unless --jobs says otherwise. Lines typed at a terminal come one at a
// time, so there they are surveyed one at a time too, whatever name the terminal was opened by.
unsigned jobsOf(const CommandLine& commandLine, const BatchInput& batch) {
    if (commandLine.mode == Mode::kBatch && isTerminal(batchDescriptor(batch))) {
        return 1;
    }
    return commandLine.jobs.value_or(std::max(1U, std::thread::hardware_concurrency()));
}

std::optional<Refusal> openBatch(const fs::path& path, BatchInput& batch) {
    batch.path = path;
    if (path == kStandardInputPath) {
        return std::nullopt;
    }
    if (const std::error_code failure = openForReading(path, batch.file)) {
        return Refusal{
            joined({"could not open --batch file ", quoted(path), ": ", failure.message()}), false};
    }
    return std::nullopt;
}

PictureRequest picturesOf(const CommandLine& commandLine) {
    return {commandLine.svgFile, commandLine.chartYMaxPercent, commandLine.mapFile,
            commandLine.mapSlice, commandLine.differenceMapFile};
}

// The bounds of an immune dimension change nothing (a negative bound makes the dimension
// immune whatever the other), so sweeping one would survey one design over and over.
std::optional<Refusal> sweptImmuneBound(const RunPlan& plan) {
    if (!plan.sweep || !isBound(plan.sweep->number)) {
        return std::nullopt;
    }
    const std::size_t dimension = dimensionOfNumber(plan.sweep->number);
    const HabitatProfile profile = profileFromNumbers(plan.design.loaded.design.numbers);
    if (!isImmune(profile.ranges[dimension])) {
        return std::nullopt;
    }
    return Refusal{joined({"--sweep: ", kDimensionNames[dimension], " is immune in the design, so ",
                           kInputNumberNames[plan.sweep->number].column,
                           " changes nothing; give it a range first (",
                           kBoundsOptionNames[dimension], " LOW:HIGH)"}),
                   false};
}

// The plan of a run that surveys or explains: its design, read from its source.
std::optional<Refusal> planDesign(const CommandLine& commandLine, RunPlan& plan) {
    if (commandLine.mode == Mode::kBatch) {
        plan.part = commandLine.part;
        return openBatch(commandLine.batchFile, plan.batch);
    }
    return loadPlannedDesign(designSourceOf(commandLine), commandLine.inputFileGiven, "--input",
                             plan.design);
}

}  // namespace

int batchDescriptor(const BatchInput& batch) {
    return batch.path == kStandardInputPath ? standardInputDescriptor() : batch.file.get();
}

PlannedRun planRun(const CommandLine& commandLine) {
    PlannedRun planned;
    RunPlan& plan = planned.plan;
    plan.mode = commandLine.mode;
    if ((planned.refusal = standardInputNamedTwice(commandLine)) ||
        (planned.refusal = unusableOutputs(commandLine))) {
        return planned;
    }
    // Help and version win over the rest of the command line, the baseline included.
    if (plan.mode == Mode::kHelp || plan.mode == Mode::kVersion) {
        return planned;
    }
    if (commandLine.baseline) {
        plan.baseline.emplace();
        planned.refusal = loadPlannedDesign(baselineSourceOf(*commandLine.baseline), true,
                                            "--baseline", *plan.baseline);
        if (planned.refusal) {
            return planned;
        }
    }
    plan.recordFormat = commandLine.recordFormat;
    plan.reportDirectory = commandLine.outputDirectory;
    plan.pictures = picturesOf(commandLine);
    plan.pause = commandLine.pause;
    plan.planet = {commandLine.planet, commandLine.base.value_or(commandLine.planet)};
    plan.sensitivityObjective = raising(commandLine.sensitivityFigure);
    plan.sweep = commandLine.sweep;
    if (commandLine.sortFigure) {
        plan.sortBy = raising(*commandLine.sortFigure);
    }
    planned.refusal = planDesign(commandLine, plan);
    plan.jobs = jobsOf(commandLine, plan.batch);
    if (!planned.refusal) {
        planned.refusal = sweptImmuneBound(plan);
    }
    return planned;
}

}  // namespace habcalc

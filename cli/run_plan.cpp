#include "cli/run_plan.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "cli/costs_file.h"
#include "cli/profile_file.h"
#include "explore/design_change.h"
#include "explore/search/local_search.h"
#include "render/cost_messages.h"
#include "render/figures.h"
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

// The search and the frontier read a design only to compare with it, when one is named; the
// other runs always read theirs.
bool readsDesign(const CommandLine& commandLine) {
    const bool searching = commandLine.mode == Mode::kSearch || commandLine.mode == Mode::kFrontier;
    return !searching || commandLine.inputFileGiven || commandLine.fromDefaults ||
           hasOverrides(commandLine.design);
}

// A file the run reads or writes, as messages name it.
struct RunFile {
    std::string role;
    fs::path path;
};

// The path of an input as the system knows it: "-" is standard input.
fs::path systemPath(const fs::path& path) {
    return path == kStandardInputPath ? fs::path("/dev/stdin") : path;
}

// An input as messages name it: quoted, or "(standard input)" for "-".
std::string inputQuoted(const fs::path& path) {
    return path == kStandardInputPath ? std::string("(standard input)") : quoted(path);
}

// The files the run reads, however named: a path, "-", /dev/stdin, /dev/fd/N.
std::vector<RunFile> inputFiles(const CommandLine& commandLine) {
    std::vector<RunFile> files;
    const DesignSource source = designSourceOf(commandLine);
    if (commandLine.mode != Mode::kBatch && readsDesign(commandLine) && source.file) {
        files.push_back({"the input file", *source.file});
    }
    if (commandLine.baseline && !commandLine.baseline->file.empty()) {
        files.push_back({"the baseline file", commandLine.baseline->file});
    }
    if (commandLine.mode == Mode::kBatch) {
        files.push_back({"the batch file", commandLine.batchFile});
    }
    if (commandLine.costsFile) {
        files.push_back({"the costs file", *commandLine.costsFile});
    }
    return files;
}

std::vector<RunFile> outputFiles(const CommandLine& commandLine) {
    std::vector<RunFile> files;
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
    if (commandLine.designFile) {
        files.push_back({"the design file", *commandLine.designFile});
    }
    return files;
}

Refusal overwriteRefusal(const RunFile& output, const RunFile& earlier, std::string_view named) {
    return Refusal{joined(
        {output.role, " ", quoted(output.path), " would overwrite ", earlier.role, " ", named})};
}

// Writing an output over an input or over another output would lose what was there before the
// run could use it, so such a run is refused whole. An input is compared by the file it reads,
// so standard input or a descriptor redirected from a file counts as that file.
std::optional<Refusal> clashingOutputs(const CommandLine& commandLine) {
    const std::vector<RunFile> inputs = inputFiles(commandLine);
    const std::vector<RunFile> outputs = outputFiles(commandLine);
    for (std::size_t output = 0; output < outputs.size(); ++output) {
        for (const RunFile& input : inputs) {
            if (replacesInput(outputs[output].path, systemPath(input.path))) {
                return overwriteRefusal(outputs[output], input, inputQuoted(input.path));
            }
        }
        for (std::size_t earlier = 0; earlier < output; ++earlier) {
            if (nameSameFile(outputs[output].path, outputs[earlier].path)) {
                return overwriteRefusal(outputs[output], outputs[earlier],
                                        quoted(outputs[earlier].path));
            }
        }
    }
    return std::nullopt;
}

bool namesStandardInput(const fs::path& path) {
    return path == kStandardInputPath || descriptorNamedBy(path) == 0;
}

// An input the run reads, as the command line names it.
struct NamedInput {
    std::string_view option;
    fs::path path;
};

// Standard input, a pipe or any descriptor can be read once: a second reader would find it at its
// end and score the defaults without a word.
std::optional<Refusal> inputNamedTwice(const CommandLine& commandLine) {
    std::vector<NamedInput> inputs;
    const DesignSource source = designSourceOf(commandLine);
    if (commandLine.mode != Mode::kBatch && readsDesign(commandLine) && source.file) {
        inputs.push_back({"--input", *source.file});
    }
    if (commandLine.baseline && !commandLine.baseline->file.empty()) {
        inputs.push_back({"--baseline", commandLine.baseline->file});
    }
    if (commandLine.mode == Mode::kBatch) {
        inputs.push_back({"--batch", commandLine.batchFile});
    }
    if (commandLine.costsFile) {
        inputs.push_back({"--costs", *commandLine.costsFile});
    }
    for (std::size_t later = 1; later < inputs.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const NamedInput& first = inputs[earlier];
            const NamedInput& second = inputs[later];
            if (namesStandardInput(first.path) && namesStandardInput(second.path)) {
                return Refusal{joined(
                    {"standard input is named twice, by ", first.option, " and ", second.option})};
            }
            if (nameSameReadOnceInput(systemPath(first.path), systemPath(second.path))) {
                return Refusal{joined({"one input is named twice, by ", first.option, " ",
                                       quoted(first.path), " and ", second.option, " ",
                                       quoted(second.path), "; it can be read only once"})};
            }
        }
    }
    return std::nullopt;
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
        commandLine.mode == Mode::kSensitivity || commandLine.mode == Mode::kSweep ||
        commandLine.mode == Mode::kSearch || commandLine.mode == Mode::kFrontier ||
        commandLine.mode == Mode::kBatch) {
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

// A batch whose rows or messages go into its own file would read them back as designs, line
// after line, for as long as the disk lasts.
std::optional<Refusal> batchFeedingItself(const fs::path& path, int input) {
    constexpr std::array<std::pair<int, std::string_view>, 2> kStreams{{
        {1, "standard output"},
        {2, "standard error"},
    }};
    for (const auto& [descriptor, stream] : kStreams) {
        if (sameRegularFile(input, descriptor)) {
            return Refusal{joined({stream, " goes into the --batch file ", inputQuoted(path),
                                   ", which the batch would read back as designs"}),
                           false};
        }
    }
    return std::nullopt;
}

std::optional<Refusal> openBatch(const fs::path& path, BatchInput& batch) {
    batch.path = path;
    if (path == kStandardInputPath) {
        return batchFeedingItself(path, standardInputDescriptor());
    }
    if (const std::error_code failure = openForReading(path, batch.file)) {
        return Refusal{
            joined({"could not open --batch file ", quoted(path), ": ", failure.message()}), false};
    }
    return batchFeedingItself(path, batch.file.get());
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

// The costs of a search, a frontier or a sensitivity: the file's, or the default costs. A file
// that cannot be read or holds an error is refused with its reason; the usage was fine.
std::optional<Refusal> planCosts(const CommandLine& commandLine, PlannedCosts& costs) {
    if (!commandLine.costsFile) {
        costs = {defaultCostModel(), {}, "the default costs", false};
        return std::nullopt;
    }
    const fs::path& path = *commandLine.costsFile;
    const CostsFileRead read = readCostsFile(path);
    if (read.failure) {
        return Refusal{
            joined({"--costs: cannot read ", quoted(path), ": ", read.failure.message()}), false};
    }
    if (read.costs.error) {
        return Refusal{costErrorMessage(inputName(path), *read.costs.error), false};
    }
    costs = {read.costs.model, read.costs.warnings, inputName(path), true};
    return std::nullopt;
}

// The budget of a search: the command line's, or the costs file's.
std::optional<Refusal> planBudget(const CommandLine& commandLine, RunPlan& plan) {
    const std::optional<Cost> budget =
        commandLine.budget ? commandLine.budget : plan.costs.model.budget;
    if (!budget) {
        return Refusal{
            "--best needs a budget: --budget POINTS, or a budget line in the costs file"};
    }
    plan.budget = *budget;
    return std::nullopt;
}

std::optional<Refusal> planSearch(const CommandLine& commandLine, RunPlan& plan) {
    plan.bestObjective = raising(commandLine.bestFigure);
    plan.designFile = commandLine.designFile;
    plan.frontier = commandLine.frontier.value_or(BudgetRange{0, 0});
    plan.comparesWithDesign = readsDesign(commandLine);
    if (std::optional<Refusal> refusal = planCosts(commandLine, plan.costs)) {
        return refusal;
    }
    if (plan.mode == Mode::kSearch) {
        return planBudget(commandLine, plan);
    }
    if (plan.mode == Mode::kFrontier && !provableFigure(plan.bestObjective)) {
        return Refusal{
            joined({"--frontier is proved only for habitable_percent, average, "
                    "purrfect_percent and tenth_1 to tenth_10, not ",
                    figureRow(commandLine.bestFigure).column})};
    }
    return std::nullopt;
}

// The plan of a run that surveys or explains: its design, read from its source.
std::optional<Refusal> planDesign(const CommandLine& commandLine, RunPlan& plan) {
    if (commandLine.mode == Mode::kBatch) {
        plan.part = commandLine.part;
        return openBatch(commandLine.batchFile, plan.batch);
    }
    const bool searching = commandLine.mode == Mode::kSearch || commandLine.mode == Mode::kFrontier;
    if (searching || commandLine.costsFile) {
        if (std::optional<Refusal> refusal = planSearch(commandLine, plan)) {
            return refusal;
        }
    }
    if (searching && !plan.comparesWithDesign) {
        return std::nullopt;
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
    if ((planned.refusal = inputNamedTwice(commandLine)) ||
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

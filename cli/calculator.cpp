#include "cli/calculator.h"

#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <iostream>

#include "cli/batch_run.h"
#include "cli/command_line.h"
#include "cli/input_file.h"
#include "cli/survey_run.h"
#include "render/planet_report.h"
#include "render/text_join.h"
#include "system/console.h"
#include "system/descriptor_streams.h"
#include "system/file_identity.h"

#ifndef HABCALC_VERSION
#define HABCALC_VERSION "unknown"
#endif

namespace habcalc {
namespace {

namespace fs = std::filesystem;

constexpr int kSuccess = 0;
constexpr int kDoneInPart = 1;
constexpr int kUsageError = 2;

int usageError(const std::string& reason) {
    std::cerr << "habcalc: " << reason << std::endl << kUsageHint << std::endl;
    return kUsageError;
}

std::string quoted(const fs::path& path) {
    return joined({"'", path.string(), "'"});
}

// Design options alone describe a whole design, so the profile file is read only when -i names
// it or when there are no design options.
DesignSource designSourceOf(const CommandLine& commandLine) {
    const bool readsFile = commandLine.inputFileGiven || !hasOverrides(commandLine.design);
    return {readsFile ? std::optional(commandLine.inputFile) : std::nullopt, commandLine.design};
}

// A file the run reads or writes, as messages name it.
struct RunFile {
    std::string role;
    fs::path path;
};

// Writing an output over an input or over another output would lose what was there before the
// run could use it, so such a run is refused whole.
std::string clashingOutputs(const CommandLine& commandLine) {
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
    for (std::size_t output = firstOutput; output < files.size(); ++output) {
        for (std::size_t earlier = 0; earlier < output; ++earlier) {
            if (nameSameFile(files[output].path, files[earlier].path)) {
                return joined({files[output].role, " ", quoted(files[output].path),
                               " would overwrite ", files[earlier].role, " ",
                               quoted(files[earlier].path)});
            }
        }
    }
    return {};
}

// Checks what can be known before anything is written, so a run that cannot succeed writes
// nothing.
std::string unusablePaths(const CommandLine& commandLine) {
    std::error_code ignored;  // a path that cannot be examined is no usable directory
    if (!commandLine.outputDirectory.empty() &&
        !fs::is_directory(commandLine.outputDirectory, ignored)) {
        return joined({"--output-dir: ", quoted(commandLine.outputDirectory),
                       " is not an existing directory"});
    }
    if (commandLine.mode == Mode::kSurvey || commandLine.mode == Mode::kSummary) {
        return clashingOutputs(commandLine);
    }
    return {};
}

// A file named with -i must be readable; the default input.txt may be missing (the defaults are
// scored then, as the console has always said).
std::optional<int> refuseUnreadableInput(const CommandLine& commandLine,
                                         const LoadedDesign& loaded) {
    if (!commandLine.inputFileGiven || loaded.fileOpened) {
        return std::nullopt;
    }
    return usageError(joined({"--input: cannot read ", quoted(commandLine.inputFile), ": ",
                              loaded.openFailure.message()}));
}

PictureRequest picturesOf(const CommandLine& commandLine) {
    return {commandLine.svgFile, commandLine.chartYMaxPercent, commandLine.mapFile,
            commandLine.mapRad};
}

// Nothing when the baseline's file cannot be opened (`openFailure` then says why); a number it
// cannot read is said on the error stream.
std::optional<SurveyedDesign> loadBaseline(const BaselineArgument& baseline,
                                           std::error_code& openFailure) {
    const DesignSource source{baseline.file.empty() ? std::nullopt : std::optional(baseline.file),
                              baseline.design};
    LoadedDesign loaded = loadDesign(source);
    if (source.file && !loaded.fileOpened) {
        openFailure = loaded.openFailure;
        return std::nullopt;
    }
    reportLoadProblems(std::cerr, source, loaded);
    return surveyDesign(std::move(loaded.design));
}

// The profile echo belongs to the survey's transcript, so only problems are said here.
int explainPlanet(const CommandLine& commandLine) {
    const DesignSource source = designSourceOf(commandLine);
    const LoadedDesign loaded = loadDesign(source);
    if (const std::optional<int> refused = refuseUnreadableInput(commandLine, loaded)) {
        return *refused;
    }
    reportLoadProblems(std::cerr, source, loaded);
    const HabitatProfile profile = profileFromNumbers(loaded.design.numbers);
    const PlanetSample sample{commandLine.planet, commandLine.base.value_or(commandLine.planet)};
    printPlanetExplanation(std::cout, profile, sample);
    return kSuccess;
}

// The usage was fine, so an unreadable batch file gets its reason without the usage hint.
int surveyBatch(const CommandLine& commandLine, const SurveyedDesign* baseline) {
    const fs::path& path = commandLine.batchFile;
    OwnedDescriptor file;
    if (path != kStandardInputPath) {
        if (const std::error_code failure = openForReading(path, file)) {
            std::cerr << "habcalc: could not open --batch file " << quoted(path) << ": "
                      << failure.message() << std::endl;
            return kUsageError;
        }
    }
    DescriptorInput buffer(path == kStandardInputPath ? STDIN_FILENO : file.get());
    std::istream in(&buffer);
    const std::size_t skipped =
        runBatch(in, std::cout, std::cerr, inputName(path),
                 commandLine.recordFormat.value_or(RecordFormat::kCsv), baseline);
    if (buffer.error()) {
        std::cerr << "habcalc: could not read " << inputName(path) << ": "
                  << buffer.error().message() << std::endl;
        return kDoneInPart;
    }
    return skipped == 0 ? kSuccess : kDoneInPart;
}

// The one-record result: no echo, no report files, no pause; problems go to the error stream.
int summarizeDesign(const CommandLine& commandLine, const SurveyedDesign* baseline) {
    const DesignSource source = designSourceOf(commandLine);
    LoadedDesign loaded = loadDesign(source);
    if (const std::optional<int> refused = refuseUnreadableInput(commandLine, loaded)) {
        return *refused;
    }
    reportLoadProblems(std::cerr, source, loaded);
    const SurveyedDesign design = surveyDesign(std::move(loaded.design));
    RecordSequence records{*commandLine.recordFormat, baseline};
    beginRecords(std::cout, records);
    writeRecord(std::cout, records, design);
    endRecords(std::cout, records);
    const bool written =
        writePictureFiles(std::cerr, std::cerr, false, picturesOf(commandLine), design, baseline);
    return written ? kSuccess : kDoneInPart;
}

// The run without arguments keeps the console's contract: its failures are console lines and
// its status stays 0. A run with options also fails by its status.
int surveyProfile(const CommandLine& commandLine, const SurveyedDesign* baseline,
                  bool withArguments) {
    const DesignSource source = designSourceOf(commandLine);
    const LoadedDesign loaded = loadDesign(source);
    if (const std::optional<int> refused = refuseUnreadableInput(commandLine, loaded)) {
        return *refused;
    }
    readInputFile(source, loaded, std::cout, std::cerr);
    const bool allWritten = runSurvey(profileFromNumbers(loaded.design.numbers),
                                      {commandLine.outputDirectory, picturesOf(commandLine),
                                       loaded.design, baseline, commandLine.pause});
    return allWritten || !withArguments ? kSuccess : kDoneInPart;
}

int runMode(const std::vector<std::string_view>& arguments) {
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.error.empty()) {
        return usageError(parsed.error);
    }
    const CommandLine& commandLine = parsed.commandLine;
    if (const std::string reason = unusablePaths(commandLine); !reason.empty()) {
        return usageError(reason);
    }
    // Help and version win over the rest of the command line, the baseline included.
    const bool runs = commandLine.mode != Mode::kHelp && commandLine.mode != Mode::kVersion;
    std::optional<SurveyedDesign> baseline;
    if (runs && commandLine.baseline) {
        std::error_code openFailure;
        baseline = loadBaseline(*commandLine.baseline, openFailure);
        if (!baseline) {
            return usageError(
                joined({"--baseline: cannot read ", quoted(commandLine.baseline->file), ": ",
                        openFailure.message()}));
        }
    }
    const SurveyedDesign* base = baseline ? &*baseline : nullptr;
    switch (commandLine.mode) {
        case Mode::kHelp:
            std::cout << usageText() << std::flush;
            return kSuccess;
        case Mode::kVersion:
            std::cout << "habcalc " << HABCALC_VERSION << std::endl;
            return kSuccess;
        case Mode::kPlanet:
            return explainPlanet(commandLine);
        case Mode::kBatch:
            return surveyBatch(commandLine, base);
        case Mode::kSummary:
            return summarizeDesign(commandLine, base);
        case Mode::kSurvey:
            break;
    }
    return surveyProfile(commandLine, base, !arguments.empty());
}

}  // namespace

int runCalculator(const std::vector<std::string_view>& arguments) {
    Console console;
    int status = runMode(arguments);
    if (const std::error_code failure = console.outputFailure()) {
        std::cerr << "habcalc: could not write to standard output: " << failure.message()
                  << std::endl;
        status = std::max(status, kDoneInPart);
    }
    return status;
}

}  // namespace habcalc

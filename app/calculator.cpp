#include "app/calculator.h"

#include <fstream>
#include <iostream>

#include "app/batch_run.h"
#include "app/command_line.h"
#include "app/input_file.h"
#include "app/planet_report.h"
#include "app/survey_run.h"

#ifndef HABCALC_VERSION
#define HABCALC_VERSION "unknown"
#endif

namespace habcalc {
namespace {

constexpr int kSuccess = 0;
constexpr int kLinesSkipped = 1;
constexpr int kUsageError = 2;
constexpr int kNotAllWritten = 1;

int usageError(const std::string& reason) {
    std::cerr << "habcalc: " << reason << std::endl << kUsageHint << std::endl;
    return kUsageError;
}

// Checks what can be known before anything is written, so a run that cannot succeed writes
// nothing.
std::string unusablePaths(const CommandLine& commandLine) {
    std::error_code ignored;  // a path that cannot be examined is no usable directory
    if (!commandLine.outputDirectory.empty() &&
        !std::filesystem::is_directory(commandLine.outputDirectory, ignored)) {
        return "--output-dir: '" + commandLine.outputDirectory.string() +
               "' is not an existing directory";
    }
    return {};
}

// Design options alone describe a whole design, so the profile file is read only when -i names
// it or when there are no design options.
DesignSource designSourceOf(const CommandLine& commandLine) {
    const bool readsFile = commandLine.inputFileGiven || !hasOverrides(commandLine.design);
    return {readsFile ? std::optional(commandLine.inputFile) : std::nullopt, commandLine.design};
}

PictureRequest picturesOf(const CommandLine& commandLine) {
    return {commandLine.svgFile, commandLine.chartYMaxPercent, commandLine.mapFile,
            commandLine.mapRad};
}

// Nothing when the baseline's file cannot be opened; a number it cannot read is said on the
// error stream.
std::optional<SurveyedDesign> loadBaseline(const BaselineArgument& baseline) {
    const DesignSource source{baseline.file.empty() ? std::nullopt : std::optional(baseline.file),
                              baseline.design};
    LoadedDesign loaded = loadDesign(source);
    if (source.file && !loaded.fileOpened) {
        return std::nullopt;
    }
    reportLoadProblems(std::cerr, source, loaded);
    return surveyDesign(std::move(loaded.design));
}

// The profile echo belongs to the survey's transcript, so only a failure is said here.
int explainPlanet(const CommandLine& commandLine) {
    const DesignSource source = designSourceOf(commandLine);
    const LoadedDesign loaded = loadDesign(source);
    reportLoadProblems(std::cerr, source, loaded);
    const HabitatProfile profile = profileFromNumbers(loaded.design.numbers);
    const PlanetSample sample{commandLine.planet, commandLine.base.value_or(commandLine.planet)};
    printPlanetExplanation(std::cout, profile, sample);
    return kSuccess;
}

int surveyBatch(const CommandLine& commandLine, const SurveyedDesign* baseline) {
    std::error_code ignored;  // a path that cannot be examined is opened, and fails there
    std::ifstream in(commandLine.batchFile);
    if (!in.is_open() || std::filesystem::is_directory(commandLine.batchFile, ignored)) {
        return usageError("--batch: cannot open '" + commandLine.batchFile.string() + "'");
    }
    const std::optional<DesignResult> baselineResult =
        baseline == nullptr ? std::nullopt : std::optional(resultOf(*baseline));
    const std::size_t skipped = runBatch(in, std::cout, std::cerr, commandLine.batchFile.string(),
                                         commandLine.recordFormat.value_or(RecordFormat::kCsv),
                                         baselineResult ? &*baselineResult : nullptr);
    return skipped == 0 ? kSuccess : kLinesSkipped;
}

// The one-record result: no echo, no report files, no pause; problems go to the error stream.
int summarizeDesign(const CommandLine& commandLine, const SurveyedDesign* baseline) {
    const DesignSource source = designSourceOf(commandLine);
    LoadedDesign loaded = loadDesign(source);
    reportLoadProblems(std::cerr, source, loaded);
    const SurveyedDesign design = surveyDesign(std::move(loaded.design));
    const std::optional<DesignResult> baselineResult =
        baseline == nullptr ? std::nullopt : std::optional(resultOf(*baseline));
    RecordSequence records{*commandLine.recordFormat, baselineResult ? &*baselineResult : nullptr};
    beginRecords(std::cout, records);
    writeRecord(std::cout, records, resultOf(design));
    endRecords(std::cout, records);
    const bool written =
        writePictureFiles(std::cerr, false, picturesOf(commandLine), design, baseline);
    return written ? kSuccess : kNotAllWritten;
}

int surveyProfile(const CommandLine& commandLine, const SurveyedDesign* baseline) {
    const LoadedDesign loaded = readInputFile(designSourceOf(commandLine), std::cout, std::cerr);
    runSurvey(profileFromNumbers(loaded.design.numbers),
              {commandLine.outputDirectory, picturesOf(commandLine), loaded.design, baseline,
               commandLine.pause});
    return kSuccess;
}

}  // namespace

int runCalculator(const std::vector<std::string_view>& arguments) {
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
        baseline = loadBaseline(*commandLine.baseline);
        if (!baseline) {
            return usageError("--baseline: cannot open '" + commandLine.baseline->file.string() +
                              "'");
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
    return surveyProfile(commandLine, base);
}

}  // namespace habcalc

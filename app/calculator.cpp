#include "calculator.h"

#include <fstream>
#include <iostream>

#include "batch_run.h"
#include "command_line.h"
#include "input_file.h"
#include "planet_report.h"
#include "survey_run.h"

#ifndef HABCALC_VERSION
#define HABCALC_VERSION "unknown"
#endif

namespace habcalc {
namespace {

constexpr int kSuccess = 0;
constexpr int kLinesSkipped = 1;
constexpr int kUsageError = 2;

int usageError(const std::string& reason) {
    std::cerr << "habcalc: " << reason << std::endl << kUsageHint << std::endl;
    return kUsageError;
}

// Checks what can be known before anything is written, so a run that cannot succeed writes
// nothing.
std::string unusablePaths(const CommandLine& commandLine) {
    std::error_code ignored;
    if (!commandLine.outputDirectory.empty() &&
        !std::filesystem::is_directory(commandLine.outputDirectory, ignored)) {
        return "--output-dir: '" + commandLine.outputDirectory.string() +
               "' is not an existing directory";
    }
    return {};
}

int explainPlanet(const CommandLine& commandLine) {
    std::ostream quiet(nullptr);  // the profile echo belongs to the survey's transcript
    if (!readInputFile(commandLine.inputFile, activeProfile, quiet, std::cerr)) {
        std::cerr << "habcalc: could not open " << commandLine.inputFile.string()
                  << "; scoring against the default profile" << std::endl;
    }
    const PlanetPoint& current = commandLine.planet;
    const PlanetPoint& base = commandLine.base.value_or(current);
    const PlanetSample sample{current[kGrav], current[kTemp], current[kRad],
                              base[kGrav],    base[kTemp],    base[kRad]};
    printPlanetExplanation(std::cout, activeProfile, sample);
    return kSuccess;
}

int surveyBatch(const CommandLine& commandLine) {
    std::ifstream in(commandLine.batchFile);
    if (!in.is_open() || std::filesystem::is_directory(commandLine.batchFile)) {
        return usageError("--batch: cannot open '" + commandLine.batchFile.string() + "'");
    }
    const std::size_t skipped = runBatch(in, std::cout, std::cerr, commandLine.batchFile.string());
    return skipped == 0 ? kSuccess : kLinesSkipped;
}

int surveyProfile(const CommandLine& commandLine) {
    readInputFile(commandLine.inputFile, activeProfile, std::cout, std::cerr);
    runSurvey({commandLine.outputDirectory, commandLine.svgFile, commandLine.pause});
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
            return surveyBatch(commandLine);
        case Mode::kSurvey:
            break;
    }
    return surveyProfile(commandLine);
}

}  // namespace habcalc

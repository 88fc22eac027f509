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

// The profile echo belongs to the survey's transcript, so only a failure is said here.
HabitatProfile profileForPlanet(const std::filesystem::path& inputFile) {
    const std::optional<InputRead> read =
        readProfileFile(inputFile, startingNumbers(kDefaultProfile));
    if (!read) {
        std::cerr << "habcalc: could not open " << inputFile.string()
                  << "; scoring against the default profile" << std::endl;
        return kDefaultProfile;
    }
    reportReadFailure(std::cerr, inputFile, *read);
    return profileFromNumbers(read->numbers);
}

int explainPlanet(const CommandLine& commandLine) {
    const HabitatProfile profile = profileForPlanet(commandLine.inputFile);
    const PlanetSample sample{commandLine.planet, commandLine.base.value_or(commandLine.planet)};
    printPlanetExplanation(std::cout, profile, sample);
    return kSuccess;
}

int surveyBatch(const CommandLine& commandLine) {
    std::error_code ignored;  // a path that cannot be examined is opened, and fails there
    std::ifstream in(commandLine.batchFile);
    if (!in.is_open() || std::filesystem::is_directory(commandLine.batchFile, ignored)) {
        return usageError("--batch: cannot open '" + commandLine.batchFile.string() + "'");
    }
    const std::size_t skipped = runBatch(in, std::cout, std::cerr, commandLine.batchFile.string());
    return skipped == 0 ? kSuccess : kLinesSkipped;
}

int surveyProfile(const CommandLine& commandLine) {
    // The run's one profile: the defaults until the input stage overwrites them.
    HabitatProfile profile = kDefaultProfile;
    readInputFile(commandLine.inputFile, profile, std::cout, std::cerr);
    runSurvey(profile, {commandLine.outputDirectory, commandLine.svgFile, commandLine.pause});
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

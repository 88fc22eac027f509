/*
 * Surveys one profile and sends the result along a fixed path: table and statistics to standard
 * output, then report files, then pictures, then the time taken. The histogram and its summary are
 * computed once and reused by these outputs.
 */
#include "cli/survey_run.h"

#include <chrono>
#include <iostream>
#include <string_view>

#include "cli/report_files.h"
#include "render/histogram_table.h"
#include "render/summary_lines.h"
#include "summary/survey_summary.h"
#include "survey/survey.h"
#include "system/key_wait.h"

namespace habcalc {
namespace {

void pause() {
    constexpr std::string_view kPrompt = "Press any key to continue . . .";
    // Flushed because the prompt has no line end and must be visible before the wait.
    std::cout << kPrompt << std::flush;
    const bool promptAlsoOnErrors = standardInputIsTerminal() && !standardOutputIsTerminal();
    if (promptAlsoOnErrors) {
        std::cerr << kPrompt << std::flush;
    }
    waitForKey();
    std::cout << std::endl;
    if (promptAlsoOnErrors) {
        std::cerr << std::endl;
    }
}

}  // namespace

bool runSurvey(const HabitatProfile& profile, const SurveyOutputs& outputs) {
    const auto start = std::chrono::steady_clock::now();
    const HabHistogram histogram = surveyHistogram(profile);
    const SurveySummary summary = summarize(histogram);
    printHistogramTable(std::cout, histogram);
    printSummaryStatistics(std::cout, summary);
    bool allWritten = writeReportFiles(std::cout, std::cerr, histogram, outputs.reportDirectory);
    // Stands on the left of && so that the pictures are still written after a report file has
    // failed.
    allWritten = writePictureFiles(&std::cout, std::cerr, outputs.pictures,
                                   {outputs.design, histogram, summary}, outputs.baseline) &&
                 allWritten;

    // Read after the files and before the pause, so the time counts the writing but not the wait
    // for a key.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed);
    std::cout << "Complete. Time taken: " << milliseconds.count() << "ms" << std::endl;
    if (outputs.pause) {
        pause();
    }
    return allWritten;
}

}  // namespace habcalc

/*
 * Runs the whole survey for one profile: scores the grid, summarizes it and sends the results to
 * the console, the report files and the pictures, in that order. The outputs share one histogram
 * and one summary.
 */
#include "app/survey_run.h"

#include <chrono>
#include <iostream>

#include "app/histogram_table.h"
#include "app/key_wait.h"
#include "app/report_files.h"
#include "app/summary_lines.h"
#include "summary/survey_summary.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

void pause() {
    // The prompt ends without a newline, so it is flushed to be visible before waitForKey blocks.
    std::cout << "Press any key to continue . . ." << std::flush;
    waitForKey();
    std::cout << std::endl;
}

}  // namespace

void runSurvey(const HabitatProfile& profile, const SurveyOutputs& outputs) {
    const auto start = std::chrono::steady_clock::now();
    const HabHistogram histogram = surveyHistogram(profile);
    const SurveySummary summary = summarize(histogram);
    printHistogramTable(std::cout, histogram);
    printSummaryStatistics(std::cout, summary);
    writeReportFiles(std::cout, histogram, outputs.reportDirectory);
    writePictureFiles(std::cout, true, outputs.pictures, {outputs.design, histogram, summary},
                      outputs.baseline);

    // Taken before the pause, so the time covers writing the files but not the wait for a key.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed);
    std::cout << "Complete. Time taken: " << milliseconds.count() << "ms" << std::endl;
    if (outputs.pause) {
        pause();
    }
}

}  // namespace habcalc

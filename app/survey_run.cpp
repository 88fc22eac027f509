#include "survey_run.h"

#include <chrono>
#include <iostream>

#include "histogram_table.h"
#include "key_wait.h"
#include "report_files.h"
#include "summary_statistics.h"
#include "survey.h"

namespace habcalc {

void runSurvey() {
    const auto start = std::chrono::steady_clock::now();
    const HabHistogram histogram = surveyHistogram(activeProfile);
    printHistogramTable(std::cout, histogram);
    printSummaryStatistics(std::cout, summarize(histogram));
    writeReportFiles(std::cout, histogram, {});

    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed);
    std::cout << "Complete. Time taken: " << milliseconds.count() << "ms" << std::endl;
    std::cout << "Press any key to continue . . ." << std::flush;
    waitForKey();
    std::cout << std::endl;
}

}  // namespace habcalc

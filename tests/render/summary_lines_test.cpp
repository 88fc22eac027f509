/*
 * Checks the printed statistics of a survey in which no planet is habitable, so that the average
 * over habitable planets has nothing to divide by.
 */
#include "render/summary_lines.h"

#include <gtest/gtest.h>

#include <sstream>

namespace habcalc {
namespace {

TEST(PrintSummaryStatistics, ShowsNotANumberWhenNothingIsHabitable) {
    HabHistogram histogram{};
    // All the weight lies on value 0, so the average is 0 while the habitable average becomes NaN.
    histogram[0] = kSurveyWeight;
    std::ostringstream out;
    printSummaryStatistics(out, summarize(histogram));
    const std::string text = out.str();
    EXPECT_NE(text.find("Average: 0%\nTotal(habitable): 0\t0%\nAverage(habitable): NaN%\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("0.00% livable\n"), std::string::npos) << text;
    EXPECT_NE(text.find("90% to 100%\t0\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace habcalc

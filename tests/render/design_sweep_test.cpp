/*
 * Checks a design sweep in three parts: the values a range yields, the survey of one design with a
 * single number replaced by each of those values, and the ranking of surveyed designs by a figure.
 * A SweepRange is written as the index of the number, the two ends and the step, whose sign stays
 * positive even when the range runs downward.
 */
#include "render/design_sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/design_order.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

using Values = std::vector<std::int16_t>;

TEST(SweepValues, RunFromTheFirstTowardTheLastWithoutPassingIt) {
    // From 40 down to 20 by 7 the list ends at 26, since 19 would pass the end. After 32766 a
    // further 16383 no longer fits in 16 bits, so the last value must be found without wrapping
    // round. A step of 0 gives an empty list.
    const struct {
        SweepRange range;
        Values values;
    } rows[] = {
        {{1, 50, 55, 1}, {50, 51, 52, 53, 54, 55}},
        {{1, 50, 80, 10}, {50, 60, 70, 80}},
        {{1, 50, 78, 10}, {50, 60, 70}},
        {{0, 40, 20, 7}, {40, 33, 26}},
        {{6, 5, 5, 3}, {5}},
        {{6, 0, 32767, 16383}, {0, 16383, 32766}},
        {{6, 32767, 0, 32767}, {32767, 0}},
        {{6, 32767, 32767, 1}, {32767}},
        {{6, 0, 5, 0}, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(sweepValues(row.range), row.values)
            << row.range.from << ":" << row.range.to << ":" << row.range.step;
    }
    EXPECT_EQ(sweepValues({1, 0, 100, 1}).size(), 101u);
}

TEST(SurveySweep, SurveysTheDesignWithTheNumberSetToEachValue) {
    const Design design{"narrow", {40, 60, 45, 55, 40, 60, 0, 0, 0}};
    const SweepRange range{7, 0, 10, 5};
    const std::vector<SurveyedDesign> swept = surveySweep(design, range);
    ASSERT_EQ(swept.size(), 3u);
    for (std::size_t i = 0; i < swept.size(); ++i) {
        InputNumbers expected = design.numbers;
        // Gives 0, 5 and 10, the values of the range 0 to 10 by 5.
        expected[7] = static_cast<std::int16_t>(5 * i);
        EXPECT_EQ(swept[i].design.name, "narrow");
        EXPECT_EQ(swept[i].design.numbers, expected);
        EXPECT_EQ(swept[i].histogram, surveyHistogram(profileFromNumbers(expected)));
    }
}

SurveyedDesign withAverage(double average) {
    SurveyedDesign design{};
    design.summary.average = average;
    return design;
}

TEST(BestFirst, PutsTheLargestFirstKeepsTiesInOrderAndNotANumberLast) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<SurveyedDesign> designs{withAverage(2), withAverage(nan), withAverage(5),
                                              withAverage(2), withAverage(nan), withAverage(-1)};
    EXPECT_EQ(bestFirst(designs, *figureWithColumn("average")),
              (std::vector<std::size_t>{2, 0, 3, 5, 1, 4}));
    EXPECT_TRUE(bestFirst({}, habitableShareFigure()).empty());
}

}  // namespace
}  // namespace habcalc

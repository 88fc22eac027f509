/*
 * Follows a sweep from its list of values to ranked results. sweepValues expands a range into the
 * values one number takes, surveySweep surveys the design once for each of them through a runner,
 * and bestFirst returns the positions of surveyed designs in ranked order without moving the
 * designs. Rows must come back in the order of the values, however the runner splits and orders
 * the work.
 */
#include "explore/design_sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "explore/design_order.h"
#include "shuffled_runner.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

using Values = std::vector<std::int16_t>;

TEST(SweepValues, RunFromTheFirstTowardTheLastWithoutPassingIt) {
    // The step is a size without a sign; from and to give the direction. From 0 by 16383 the third
    // value is 32766 and the next, 49149, does not fit in 16 bits, so the end has to be noticed
    // before the sum is narrowed. A step of 0 gives no values instead of repeating forever.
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

// Each row is the design with the number set to its value, surveyed as a design of its own,
// whichever runner cuts the sweep into parts.
TEST(SurveySweep, SurveysTheDesignWithTheNumberSetToEachValue) {
    const Design design{"narrow", {40, 60, 45, 55, 40, 60, 0, 0, 0}};
    // One range raises an amount, the other lowers an upper bound through 11 values. At its last
    // two, 37 and 30, the bound has passed the lower bound of 40, so pairs written high first are
    // surveyed too.
    for (const SweepRange& range : {SweepRange{7, 0, 10, 5}, SweepRange{1, 100, 30, 7}}) {
        const std::vector<std::int16_t> values = sweepValues(range);
        // A width of 40 is more than either range has values, so the whole sweep fits in one part.
        for (const std::size_t width :
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{40}}) {
            const std::vector<SweepRow> rows = surveySweep(design, range, shuffledRunner(width));
            ASSERT_EQ(rows.size(), values.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                InputNumbers expected = design.numbers;
                expected[range.number] = values[i];
                EXPECT_EQ(rows[i].value, values[i]);
                EXPECT_EQ(rows[i].design.design.name, "narrow");
                EXPECT_EQ(rows[i].design.design.numbers, expected);
                EXPECT_EQ(rows[i].design.histogram, surveyHistogram(profileFromNumbers(expected)))
                    << values[i] << " in parts of " << width;
            }
        }
    }
}

SurveyedDesign withAverages(double average, double averageHabitable) {
    SurveyedDesign design{};
    design.summary.average = average;
    design.summary.averageHabitable = averageHabitable;
    return design;
}

// Comparisons with not-a-number are false both ways, so the ranking must place it separately to
// stay a consistent order.
TEST(BestFirst, PutsTheBestFirstKeepsTiesInOrderAndNotANumberLast) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<SurveyedDesign> designs{withAverages(2, 1),   withAverages(nan, nan),
                                              withAverages(5, 1),   withAverages(2, 3),
                                              withAverages(nan, 2), withAverages(-1, nan)};
    EXPECT_EQ(bestFirst(designs, raising(SummaryFigure::kAverage)),
              (std::vector<std::size_t>{2, 0, 3, 5, 1, 4}));
    // Turning the direction reverses the numbers only: designs 0 and 3, tied at 2, keep their
    // order, and 1 and 4 stay last.
    EXPECT_EQ(bestFirst(designs, {SummaryFigure::kAverage, Direction::kLower}),
              (std::vector<std::size_t>{5, 0, 3, 2, 1, 4}));
    EXPECT_EQ(bestFirst(designs, {SummaryFigure::kAverageHabitable, Direction::kLower}),
              (std::vector<std::size_t>{0, 2, 4, 3, 1, 5}));
    EXPECT_TRUE(bestFirst({}, raising(SummaryFigure::kHabitableShare)).empty());
}

}  // namespace
}  // namespace habcalc

/*
 * Checks how an objective turns a survey summary into a score by which designs compare, larger
 * being better whichever way the figure should go. The summaries are filled in by hand, so no
 * survey runs and each expected number can be read off the inputs. The last test sorts bare
 * scores, because the ranking must also place a score that is not a number.
 */
#include "explore/objective.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace habcalc {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

SurveySummary summaryWith(double habitableShare, double marginalShare) {
    SurveySummary summary{};
    summary.habitableShare = habitableShare;
    // Band 0 is the share kMarginalShare reads: `narrow` puts 30 here and objectiveValue gives 30
    // back.
    summary.bandShares[0] = marginalShare;
    summary.averageHabitable = kNaN;
    return summary;
}

TEST(Objective, ScoresAndGainsAreLargerForTheBetterDesign) {
    const SurveySummary wide = summaryWith(60, 10);
    const SurveySummary narrow = summaryWith(20, 30);
    const Objective share = raising(SummaryFigure::kHabitableShare);
    const Objective marginal = improving(SummaryFigure::kMarginalShare);
    EXPECT_EQ(marginal.direction, Direction::kLower);
    EXPECT_GT(objectiveScore(share, wide), objectiveScore(share, narrow));
    EXPECT_GT(objectiveScore(marginal, wide), objectiveScore(marginal, narrow));
    EXPECT_EQ(objectiveValue(marginal, narrow), 30);
    EXPECT_EQ(objectiveGain(share, 60, 20), 40);
    // A fall counts as a gain for a lowered figure: 30 down to 10 is 20, not -20.
    EXPECT_EQ(objectiveGain(marginal, 10, 30), 20);
    EXPECT_TRUE(std::isnan(objectiveScore(raising(SummaryFigure::kAverageHabitable), wide)));
}

TEST(Objective, FiguresWithNoBetterWayAreRaised) {
    EXPECT_EQ(improving(SummaryFigure::kUsefulShare).direction, Direction::kRaise);
    EXPECT_EQ(improving(SummaryFigure::kTenth3).direction, Direction::kRaise);
}

TEST(Objective, RanksLargerFirstAndNotANumberLast) {
    std::vector<double> scores{2, kNaN, 5, -1, kNaN, 5};
    std::stable_sort(scores.begin(), scores.end(), ranksBefore);
    EXPECT_EQ(scores[0], 5);
    EXPECT_EQ(scores[2], 2);
    EXPECT_EQ(scores[3], -1);
    EXPECT_TRUE(std::isnan(scores[4]) && std::isnan(scores[5]));
    // std::stable_sort needs a strict weak ordering, so equal elements, NaN included, must not
    // rank before each other.
    EXPECT_FALSE(ranksBefore(kNaN, kNaN));
    EXPECT_FALSE(ranksBefore(5, 5));
}

}  // namespace
}  // namespace habcalc

#include "render/figures.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace habcalc {
namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The fewest decimals, two at least, in which values that differ read apart; equal values and
// values that are not a number ask for none more.
TEST(DecimalsTellingApart, AreTheFewestInWhichDifferentValuesReadApart) {
    const struct {
        const char* what;
        std::vector<double> values;
        int decimals;
    } cases[] = {
        {"none", {}, 2},
        {"apart in two", {8.58, 3.28, 38.17}, 2},
        {"equal values", {19.96, 19.96, 19.42}, 2},
        {"not a number left out", {kNotANumber, 38.17, kNotANumber}, 2},
        {"apart in the third", {59.9143, 59.9123, 59.9103}, 3},
        {"in any order", {59.9103, 61.4674, 59.9143, 59.9123}, 3},
        {"next to a whole hundred", {100, 99.99999}, 5},
        {"a weight of the grid apart", {100, 100 - 100.0 / 80190000}, 6},
        {"far past the usual", {50, 50 + 1e-12}, 12},
        // Apart in two (1.00 and 1.01) but alike in three (1.005), while the other pair needs
        // three: every pair is read again in the decimals chosen.
        {"a pair that meets again", {5.001, 5.002, 1.0049, 1.0051}, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decimalsTellingApart(c.values), c.decimals) << c.what;
    }
}

TEST(DecimalsTellingApart, WriteEachValueInThemWithItsUnit) {
    const std::vector<double> shares{59.9143, 59.9123, 59.9103};
    EXPECT_EQ(textsTellingApart(habitableShareFigure(), shares),
              (std::vector<std::string>{"59.914%", "59.912%", "59.910%"}));
    const std::vector<double> tenths{0, 25.07, kNotANumber};
    EXPECT_EQ(textsTellingApart(figureRow(SummaryFigure::kTenth5), tenths),
              (std::vector<std::string>{"0.00", "25.07", "NaN"}));
}

// Each figure has one name of its own, the tenths by their place and their part of the grid.
TEST(FigureWords, NameEachFigureOnce) {
    std::set<std::string> names;
    for (const Figure& figure : figureTable()) {
        EXPECT_TRUE(names.insert(figureWords(figure)).second) << figureWords(figure);
    }
    EXPECT_EQ(figureWords(figureRow(SummaryFigure::kTenth1)), "tenth 1 (0% to 10%)");
    EXPECT_EQ(figureWords(figureRow(SummaryFigure::kTenth5)), "tenth 5 (40% to 50%)");
    EXPECT_EQ(figureWords(figureRow(SummaryFigure::kTenth10)), "tenth 10 (90% to 100%)");
    EXPECT_EQ(figureWords(figureRow(SummaryFigure::kHabitableShare)), "habitable");
    EXPECT_EQ(figureWords(figureRow(SummaryFigure::kAverageHabitable)), "average habitable");
    EXPECT_EQ(figureWords(figureRow(SummaryFigure::kPurrfectShare)), "purrfect");
}

}  // namespace
}  // namespace habcalc

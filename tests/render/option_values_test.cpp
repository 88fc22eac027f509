/*
 * Checks how the texts of three command-line options become values: points, a range of budgets and
 * a summary figure. The readers share one shape: they return the error text, empty on success, and
 * hand the value over through an optional that the caller passes in. The tests compare whole
 * messages, so a change of wording in a reader has to be made here too.
 */
#include "render/option_values.h"

#include <gtest/gtest.h>

#include <string>

#include "render/figures.h"

namespace habcalc {
namespace {

// Points are read as a costs file writes a cost, whatever a person or a browser might make of
// the text otherwise: a decimal comma, an exponent or a third decimal is refused, not read as
// some other amount.
TEST(OptionValues, ReadsPointsWithAtMostTwoDecimals) {
    const struct {
        std::string text;
        // The value counts hundredths of a point, so 12.5 is 1250. Nothing here means that the
        // text must be refused; the row of twenty nines does not fit in 64 bits and must be
        // refused as well, not wrapped round.
        std::optional<Cost> hundredths;
    } rows[] = {
        {"180", 18000},
        {"12.5", 1250},
        {"0.25", 25},
        {"-3", -300},
        {"1000000000", kLargestCost},
        {"170,5", std::nullopt},
        {"1e3", std::nullopt},
        {"1e308", std::nullopt},
        {"12.345", std::nullopt},
        {"1000000001", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"12.", std::nullopt},
        {".5", std::nullopt},
        {"+5", std::nullopt},
        {" 12", std::nullopt},
        {"", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& row : rows) {
        // Starts at -1, which no row expects as a result, so that a reader that wrote to it before
        // refusing would be noticed.
        std::optional<Cost> points = -1;
        const std::string error = readPointsArgument(kBudgetOption, row.text, points);
        if (row.hundredths) {
            EXPECT_EQ(error, "") << row.text;
            EXPECT_EQ(points, row.hundredths) << row.text;
        } else {
            EXPECT_EQ(error,
                      "--budget takes POINTS, points with at most two decimals up to "
                      "1000000000, not '" +
                          row.text + "'");
            EXPECT_EQ(points, -1) << "a refused text leaves the points as they were";
        }
    }
}

// Equal ends make a valid range. A range whose ends both read but stand in the wrong order gets a
// message of its own; text that does not split into two readable amounts gets the general one.
TEST(OptionValues, ReadsARangeOfBudgetsWhoseStartIsNotAboveItsEnd) {
    const struct {
        std::string text;
        std::optional<BudgetRange> range;
        std::string error;
    } rows[] = {
        {"150:200", BudgetRange{15000, 20000}, ""},
        {"0:0.5", BudgetRange{0, 50}, ""},
        {"170:170", BudgetRange{17000, 17000}, ""},
        {"200:100", std::nullopt,
         "--frontier: FROM must not be above TO, as in 150:200, not '200:100'"},
        {"175:170", std::nullopt,
         "--frontier: FROM must not be above TO, as in 150:200, not '175:170'"},
        {"0:170,5", std::nullopt,
         "--frontier takes FROM:TO, points with at most two decimals up to 1000000000, not "
         "'0:170,5'"},
        {"100", std::nullopt,
         "--frontier takes FROM:TO, points with at most two decimals up to 1000000000, not "
         "'100'"},
        {"1:2:3", std::nullopt,
         "--frontier takes FROM:TO, points with at most two decimals up to 1000000000, not "
         "'1:2:3'"},
    };
    for (const auto& row : rows) {
        std::optional<BudgetRange> range;
        EXPECT_EQ(readBudgetRangeArgument(kFrontierOption, row.text, range), row.error);
        // Stops the test on a mismatch, because the lines below read row.range without asking
        // whether it holds a value.
        ASSERT_EQ(range.has_value(), row.range.has_value()) << row.text;
        if (range) {
            EXPECT_EQ(range->lowest, row.range->lowest) << row.text;
            EXPECT_EQ(range->highest, row.range->highest) << row.text;
        }
    }
}

// A figure is named in the one-line summary's words or by its column; a mistyped one is told the
// name it most likely meant, and a name of any length is answered.
TEST(OptionValues, ReadsAFigureInWordsOrAsAColumn) {
    const struct {
        std::string text;
        std::string_view column;
    } named[] = {
        {"habitable", "habitable_percent"},
        {"habitable_percent", "habitable_percent"},
        {"average habitable", "average_habitable"},
        {"tenth_3", "tenth_3"},
    };
    for (const auto& row : named) {
        std::optional<SummaryFigure> figure;
        EXPECT_EQ(readFigureArgument(kBestOption, row.text, figure), "") << row.text;
        ASSERT_TRUE(figure) << row.text;
        EXPECT_EQ(figureRow(*figure).column, row.column);
    }
    // The part that the refusals share. It ends with an opening quote, so each ending starts with
    // the refused text and closes the quote itself.
    const std::string list =
        "--best takes a figure in words (habitable, average, average habitable, marginal, "
        "useful, fine, good, purrfect) or as a column (habitable_percent, average, "
        "average_habitable, marginal_percent, useful_percent, fine_percent, good_percent, "
        "purrfect_percent, tenth_1, tenth_2, tenth_3, tenth_4, tenth_5, tenth_6, tenth_7, "
        "tenth_8, tenth_9, tenth_10), not '";
    // A million letters: the answer must repeat them whole and offer no guess.
    const std::string endless(1'000'000, 'h');
    // A suggestion of two words is quoted, one of a single word is not.
    const struct {
        std::string text;
        std::string ending;
    } refused[] = {
        {"habitabel", "habitabel'; did you mean habitable?"},
        {"avrage habitable", "avrage habitable'; did you mean 'average habitable'?"},
        {"nonsense", "nonsense'"},
        {endless, endless + "'"},
    };
    for (const auto& row : refused) {
        std::optional<SummaryFigure> figure;
        EXPECT_EQ(readFigureArgument(kBestOption, row.text, figure), list + row.ending)
            << row.text.substr(0, 20);
        EXPECT_FALSE(figure);
    }
}

}  // namespace
}  // namespace habcalc

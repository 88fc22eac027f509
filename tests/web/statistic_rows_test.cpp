/*
 * Checks the rows made by statisticRows against the text printed for the console and against
 * figures worked out by hand. One test surveys many designs, parses the printed summary back into
 * label and value pairs and compares these with the rows in order. The others skip the survey:
 * summaryOf builds a summary from a few numbers, and the tests look up rows by label to check
 * differences, names, meanings, legend figures and the handling of NaN. Rows are compared as
 * finished texts, so a change in rounding, sign or unit shows up as a failure.
 */
#include "web/statistic_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "model/input_numbers.h"
#include "render/summary_lines.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

using Figures = std::vector<std::pair<std::string, std::string>>;

// The console's summary lines as (figure, printed text), named as the rows name them.
Figures consoleFigures(const SurveySummary& summary) {
    std::ostringstream out;
    printSummaryStatistics(out, summary);
    Figures figures;
    std::istringstream lines(out.str());
    // Each pattern must match a whole line, and a line that matches none is dropped without a
    // message. The caller's check on the number of figures is what notices a changed console
    // format.
    const std::regex average("(Average|Average\\(habitable\\)): (.*)");
    const std::regex total("Total\\(habitable\\): (\\d+)\t(.*)");
    const std::regex band("(\\S+%) (.+)");
    const std::regex decile("(\\d+% to \\d+%)\t(.*)");
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        // Tenths have to be tried before bands. The band pattern also fits "0% to 10%" followed by
        // a tab and a number, and would record it as value "0%" under a name starting with "to
        // 10%".
        if (std::regex_match(line, match, average) || std::regex_match(line, match, decile)) {
            figures.emplace_back(match[1], match[2]);
        } else if (std::regex_match(line, match, total)) {
            // One printed line becomes two figures here, because the rows show the weight and its
            // share separately.
            figures.emplace_back("Total(habitable)", match[1]);
            figures.emplace_back("Total(habitable) share", match[2]);
        } else if (std::regex_match(line, match, band)) {
            // The console puts the share before the band's name, so the two groups are swapped to
            // give name first, value second.
            figures.emplace_back(match[2], match[1]);
        }
    }
    return figures;
}

// Keeps the order of the rows, since the comparison with the console covers order as well as text.
Figures rowFigures(const std::vector<StatisticRow>& rows) {
    Figures figures;
    for (const StatisticRow& row : rows) {
        figures.emplace_back(row.label, row.value);
    }
    return figures;
}

// The page must show the console's texts, in its order, for any design.
TEST(StatisticRows, ShowTheTextsTheConsolePrints) {
    std::vector<InputNumbers> designs{
        {30, 70, 30, 70, 30, 70, 0, 0, 0},
        {15, 85, -1, -1, 10, 90, 5, 0, 0},
        {0, 100, 0, 100, 0, 100, 0, 0, 0},
        {0, 1, 0, 1, 0, 1, 0, 0, 0},  // nothing habitable: NaN
    };
    // The fixed seed gives the same 200 designs on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 generator(20261216);
    // The ends are drawn independently and reach a little past 0 and 100, so reversed and
    // out-of-range pairs turn up too.
    std::uniform_int_distribution<int> bound(-3, 105);
    std::uniform_int_distribution<int> amount(-1, 20);
    for (int i = 0; i < 200; ++i) {
        InputNumbers numbers{};
        // Positions below kFirstAmount hold range ends, the rest hold amounts, and each kind has
        // its own spread of values.
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            numbers[k] =
                static_cast<std::int16_t>(k < kFirstAmount ? bound(generator) : amount(generator));
        }
        designs.push_back(numbers);
    }
    for (const InputNumbers& numbers : designs) {
        const SurveySummary summary = summarize(surveyHistogram(profileFromNumbers(numbers)));
        const Figures console = consoleFigures(summary);
        // An ASSERT ends the test at the first design that fails, which avoids repeating one fault
        // for up to 204 designs.
        ASSERT_EQ(console.size(), 20U);
        // Comparing texts rather than doubles lets the NaN design pass when both sides print it
        // alike, since a NaN number is not equal even to itself.
        ASSERT_EQ(rowFigures(statisticRows(summary, nullptr)), console)
            << "design " << ::testing::PrintToString(numbers);
    }
}

// Gives all bands one share and all averages one value, so a test can pick any row of a group and
// know its figure. Fields not set here stay zero.
SurveySummary summaryOf(std::int32_t habitableWeight, double share, double average) {
    SurveySummary summary{};
    summary.habitableWeight = habitableWeight;
    summary.habitableShare = share;
    summary.average = average;
    summary.averageHabitable = average;
    summary.bandShares.fill(share);
    summary.decileAverages.fill(average);
    return summary;
}

// A missing row yields a text that no expected difference equals, so a misspelt label fails and
// names itself instead of passing as an empty difference.
std::string differenceOf(const std::vector<StatisticRow>& rows, const std::string& label) {
    for (const StatisticRow& row : rows) {
        if (row.label == label) {
            return row.difference;
        }
    }
    return "no row " + label;
}

// Every difference in two decimals where the figure has any, and with the unit of the figure
// (an average is a value, not a share, whatever the console writes after it).
TEST(StatisticRows, SignEveryDifference) {
    // The current side stays fixed and the cases vary the baseline. A difference is current minus
    // baseline: 10.004 - 12.5 = -2.496 reads "-2.50%", and 50 - 12.34567 = 37.65433 reads
    // "+37.65".
    const SurveySummary current = summaryOf(59049000, 10.004, 50);
    // The baseline (its habitable weight, its shares and its averages), the row and its difference.
    const struct {
        std::int32_t weight;
        double share;
        double average;
        const char* label;
        const char* difference;
    } cases[] = {
        {59049000, 10.004, 50, "Average", "+0.00"},
        {59049000, 10.004, 50, "livable", "+0.00%"},
        {59049000, 10.004, 50, "Total(habitable)", "+0"},
        {59049000, 10.004, 50, "0% to 10%", "+0.00"},
        // Differences that round to zero read as the one-line summary writes them, whichever
        // way they go.
        {59049000, 10.006, 50, "livable", "+0.00%"},
        {59049000, 10.001, 50, "marginal", "+0.00%"},
        {59049000, 10.004, 49.9, "Average", "+0.10"},
        {59049000, 10.004, 50.25, "Average(habitable)", "-0.25"},
        {59049000, 10.004, 49.996, "Average", "+0.00"},
        {59049000, 12.5, 50, "purrfect :)", "-2.50%"},
        {59049100, 10.004, 50, "Total(habitable)", "-100"},
        {58000000, 10.004, 50, "Total(habitable) share", "+1%"},
        {59049000, 10.004, 12.34567, "90% to 100%", "+37.65"},
    };
    for (const auto& c : cases) {
        const SurveySummary baseline = summaryOf(c.weight, c.share, c.average);
        EXPECT_EQ(differenceOf(statisticRows(current, &baseline), c.label), c.difference)
            << c.label << " against a baseline of weight " << c.weight << ", shares " << c.share
            << ", averages " << c.average;
    }
}

// Each row names its figure by its one name and says which way is better for it and what it
// counts, and the figures of the chart's legend are the key ones, rounded as the one-line summary
// rounds them.
TEST(StatisticRows, SayWhatEachFigureMeansAndWhichWayIsBetter) {
    const SurveySummary current = summaryOf(59049000, 10.004, 50.126);
    const SurveySummary baseline = summaryOf(6883300, 8.5833, 3.27658);
    const std::vector<StatisticRow> rows = statisticRows(current, &baseline);
    // Returns a copy of the row. A missing label is recorded as a failure without stopping the
    // test, and the empty row lets the remaining cases run.
    const auto row = [&rows](const std::string& label) {
        for (const StatisticRow& r : rows) {
            if (r.label == label) {
                return r;
            }
        }
        ADD_FAILURE() << "no row " << label;
        return StatisticRow{};
    };
    // The meaning is searched for as a part of the row's text, so the empty one in the last case
    // matches anything and that case checks just name and direction.
    const struct {
        const char* label;
        const char* name;
        Better better;
        const char* meaning;
    } cases[] = {
        {"livable", "habitable", Better::kHigher,
         "planets of value 1 to 100: every habitable planet"},
        {"marginal", "marginal", Better::kLower, "planets of value 1 to 25"},
        {"useful", "useful", Better::kNeither, "planets of value 26 to 50"},
        {"fine", "fine", Better::kNeither, "planets of value 51 to 75"},
        {"good", "good", Better::kHigher, "planets of value 76 to 99"},
        {"purrfect :)", "purrfect", Better::kHigher, "planets of value 100"},
        {"Average", "average", Better::kHigher, "the average planet value over the whole grid"},
        {"Average(habitable)", "average habitable", Better::kHigher, "the habitable planets alone"},
        {"Total(habitable) share", "Total(habitable) share", Better::kHigher,
         "in whole percent, rounded down"},
        {"90% to 100%", "tenth 10 (90% to 100%)", Better::kHigher, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(row(c.label).name, c.name) << c.label;
        EXPECT_EQ(row(c.label).better, c.better) << c.label;
        EXPECT_TRUE(row(c.label).meaning.find(c.meaning) != std::string::npos)
            << c.label << ": " << row(c.label).meaning;
    }
    // Gathered in row order, not sorted by keyOrder. The expected list therefore starts with 1 and
    // 2 and ends with 0: the legend's first figure comes after the averages among the rows. A
    // negative keyOrder keeps a row out.
    std::vector<std::string> keys;
    for (const StatisticRow& r : rows) {
        EXPECT_FALSE(r.about.empty()) << r.label;
        if (r.keyOrder >= 0) {
            keys.push_back(std::to_string(r.keyOrder) + " " + r.name + " " + r.rounded + " " +
                           r.roundedBaseline);
        }
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"1 average 50.13 3.28", "2 average habitable 50.13 3.28",
                                        "0 habitable 10.00% 8.58%"}));
}

// Only the habitable average is NaN, and it is tried on the current side and on the baseline side,
// because either one makes the difference meaningless.
TEST(StatisticRows, LeaveTheDifferenceOfANotANumberEmpty) {
    SurveySummary nothing = summaryOf(0, 0, 0);
    nothing.averageHabitable = std::numeric_limits<double>::quiet_NaN();
    const SurveySummary some = summaryOf(801900, 1, 5);
    for (const auto& [current, baseline] : {std::pair{nothing, some}, std::pair{some, nothing}}) {
        const std::vector<StatisticRow> rows = statisticRows(current, &baseline);
        for (const StatisticRow& row : rows) {
            // Comparing the two booleans checks both directions at once: the NaN row must have no
            // difference, and every other row must have one.
            EXPECT_EQ(row.difference.empty(), row.label == "Average(habitable)") << row.label;
        }
    }
    // Without a baseline, both texts that depend on it must be empty in every row.
    for (const StatisticRow& row : statisticRows(some, nullptr)) {
        EXPECT_EQ(row.baseline, "") << row.label;
        EXPECT_EQ(row.difference, "") << row.label;
    }
}

}  // namespace
}  // namespace habcalc

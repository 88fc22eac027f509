/*
 * Checks the sensitivity table and the record fields made from the same survey of a design's
 * single changes. Each test surveys a design through sensitivityOf and reads the result: the first
 * looks up whole lines of the printed table, the second compares the fields of each changed entry
 * with the entry itself. The expected cells include the words that stand where no change can be
 * given.
 */
#include "render/sensitivity_table.h"

#include <gtest/gtest.h>

#include "render/change_text.h"

namespace habcalc {
namespace {

// The design is surveyed before its changes are, because each change is measured against that
// first survey. The fixed name is what the table's heading shows.
Sensitivity sensitivityOf(const InputNumbers& numbers, SummaryFigure figure) {
    return surveySensitivity(surveyDesign({"a design", numbers}), raising(figure));
}

TEST(SensitivityTable, SaysWhyACellHasNoChange) {
    // Temp immune, Grav's lower bound near 0, Rad's terraforming off.
    const std::string table =
        sensitivityTable(sensitivityOf({3, 60, -1, -1, 40, 60, 2, 0, -1}, SummaryFigure::kAverage));
    // Searching for a newline plus the start matches only at the beginning of a line, so the
    // table's first line can't be found this way. The text returned stops before the next newline.
    const auto line = [&table](std::string_view start) {
        const std::size_t at = table.find(std::string("\n").append(start));
        return at == std::string::npos ? std::string("missing")
                                       : table.substr(at + 1, table.find('\n', at + 1) - at - 1);
    };
    EXPECT_TRUE(
        table.starts_with("Sensitivity of a design (Grav 3:60, Temp immune, Rad 40:60, "
                          "Terra 2,0,off)\nThe change in average (now "))
        << table;
    // A step of -5 from 3 would pass the end of the scale, so the bound stops at 0 and the cell
    // carries an asterisk.
    EXPECT_TRUE(
        line("Grav lower bound ").starts_with("Grav lower bound               3     +0.26*  "))
        << "a step stopped at 0:\n"
        << table;
    EXPECT_NE(table.find("\n* the step stops at the end"), std::string::npos) << table;
    EXPECT_EQ(line("Temp lower bound "),
              "Temp lower bound              -1     immune     immune     immune     immune");
    EXPECT_TRUE(line("Temp terraforming amount ")
                    .starts_with("Temp terraforming amount       0  unchanged  unchanged      "));
    EXPECT_EQ(line("Rad terraforming amount "),
              "Rad terraforming amount       -1        off        off        off        off");
    // Two blanks: the dimension's row, not its numbers'.
    EXPECT_EQ(line("Temp  "), "Temp                        unchanged      off +0.00");
    EXPECT_TRUE(line("Rad  ").find(" on ") != std::string::npos) << table;
}

TEST(SensitivityFields, NameTheChangeAndGiveTheChangeInTheFigure) {
    const Sensitivity sensitivity =
        sensitivityOf({40, 60, 45, 55, 40, 60, 0, 0, 0}, SummaryFigure::kAverage);
    EXPECT_EQ(sensitivityColumns(sensitivity),
              (std::vector<std::string>{"changed", "step", "difference_average"}));
    for (const SensitivityEntry& entry : sensitivity.entries) {
        // Other outcomes are left out because the last check dereferences figureChange.
        if (entry.result.outcome != ChangeOutcome::kChanged) {
            continue;
        }
        const std::vector<RecordField> fields = sensitivityFields(sensitivity, entry);
        ASSERT_EQ(fields.size(), 3u);
        EXPECT_EQ(std::get<std::string>(fields[0].value), changedName(entry.change));
        // A step is a number in its column, so CSV writes it as one; the others are words.
        if (entry.change.kind == ChangeKind::kStep) {
            EXPECT_EQ(std::get<SignedNumber>(fields[1].value).value, entry.change.step);
        } else {
            EXPECT_EQ(std::get<std::string>(fields[1].value),
                      changeText(entry.change, sensitivity.design.design.numbers));
        }
        EXPECT_EQ(std::get<double>(fields[2].value), *entry.figureChange);
    }
}

}  // namespace
}  // namespace habcalc

/*
 * Checks the short and the worded names of design changes: the short ones must differ across the
 * whole sensitivity, the worded ones must give the numbers before and after a step.
 */
#include "render/change_text.h"

#include <gtest/gtest.h>

#include <set>

namespace habcalc {
namespace {

// Tables and records tell every change of the sensitivity apart by its name.
TEST(ChangeText, NamesEveryChangeOfTheSensitivityApart) {
    const InputNumbers narrow{40, 60, 45, 55, 40, 60, 0, 0, 0};
    std::set<std::string> names;
    for (const DesignChange& change : sensitivityChanges()) {
        names.insert(changedName(change) + ' ' + changeText(change, narrow));
    }
    // A set drops duplicates, so its size falls short as soon as two changes share a name and
    // text.
    EXPECT_EQ(names.size(), sensitivityChanges().size()) << "two changes read alike";
    EXPECT_TRUE(names.contains("grav_bound_1 -5"));
    EXPECT_TRUE(names.contains("rad_terraform +1"));
    EXPECT_TRUE(names.contains("temp immune"));
    EXPECT_TRUE(names.contains("grav_terraform off"));
    // Entry 6 is Grav's terraforming amount; at -1 it is off, so the switch that read "off" above
    // now reads "on".
    EXPECT_EQ(changeText({ChangeKind::kTerraformSwitch, 6, 0}, {40, 60, 45, 55, 40, 60, -1, 0, 0}),
              "on");
}

// Readable texts name a change as the page's headings name the numbers.
TEST(ChangeText, SaysEachKindOfChangeInWords) {
    // With Rad's amount at 3, a step of -5 would give -2; it stops at 0, since -1 would mean
    // terraforming off.
    const InputNumbers before{40, 60, 45, 55, 40, 60, 0, -1, 3};
    const struct {
        DesignChange change;
        std::string_view words;
    } rows[] = {
        {{ChangeKind::kStep, 2, -5}, "Temp lower bound 45 to 40"},
        {{ChangeKind::kStep, 5, 1}, "Rad upper bound 60 to 61"},
        {{ChangeKind::kStep, 8, -5}, "Rad terraforming amount 3 to 0"},
        {{ChangeKind::kImmune, 0, 0}, "Grav made immune"},
        {{ChangeKind::kTerraformSwitch, 7, 0}, "Temp terraforming switched on"},
        {{ChangeKind::kTerraformSwitch, 6, 0}, "Grav terraforming switched off"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(changeWords(row.change, before, applyChange(before, row.change).numbers),
                  row.words);
    }
}

}  // namespace
}  // namespace habcalc

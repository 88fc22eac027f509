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
    EXPECT_EQ(names.size(), sensitivityChanges().size()) << "two changes read alike";
    EXPECT_TRUE(names.contains("grav_bound_1 -5"));
    EXPECT_TRUE(names.contains("rad_terraform +1"));
    EXPECT_TRUE(names.contains("temp immune"));
    EXPECT_TRUE(names.contains("grav_terraform off"));
    EXPECT_EQ(changeText({ChangeKind::kTerraformSwitch, 6, 0}, {40, 60, 45, 55, 40, 60, -1, 0, 0}),
              "on");
}

}  // namespace
}  // namespace habcalc

/*
 * Checks sensitivityJson by looking for exact fragments of its text, so key order and spacing
 * count as well as values. Two changes are spelled out by hand; the rest are built from a separate
 * survey of the same design.
 */
#include "web/page_json.h"

#include <gtest/gtest.h>

#include "explore/sensitivity.h"
#include "render/sensitivity_table.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

// A strict reading of the page's JSON: its changes in table order, each as the table shows it.
TEST(SensitivityJson, GivesEachChangeAsTheTableShowsItAndTheKeySteps) {
    const Design design{"", {3, 60, -1, -1, 40, 60, 2, 0, -1}};
    const std::string json = sensitivityJson(design, habitableShareFigure());
    EXPECT_TRUE(json.starts_with("{\"figure\":\"habitable_percent\",\"value\":")) << json;
    // A step of -5 from 3 stops at 0 rather than reaching -2, hence partial.
    EXPECT_NE(json.find("{\"changed\":\"grav_bound_1\",\"step\":\"-5\",\"number\":0,"
                        "\"outcome\":\"changed\",\"partial\":true,\"numbers\":[0,60,-1,-1,40,"
                        "60,2,0,-1],\"change\":"),
              std::string::npos)
        << json;
    // Number 2 is -1, so the step is impossible: the numbers stay as they were and change is null.
    EXPECT_NE(json.find("{\"changed\":\"temp_bound_1\",\"step\":\"+1\",\"number\":2,"
                        "\"outcome\":\"impossible\",\"partial\":false,\"numbers\":[3,60,-1,"
                        "-1,40,60,2,0,-1],\"change\":null,\"changeText\":\"immune\"}"),
              std::string::npos)
        << json;
    const Sensitivity sensitivity =
        surveySensitivity(surveyDesign(design), raising(SummaryFigure::kHabitableShare));
    const FirstKeyChanges keys = firstKeyChanges(sensitivity);
    // The leading bracket closes the list of changes, so the key steps must come last.
    EXPECT_TRUE(json.ends_with(joined(
        {"],\"worthMost\":\"", keys.worthMost, "\",\"costsLeast\":\"", keys.costsLeast, "\"}"})))
        << json;
    for (const SensitivityEntry& entry : sensitivity.entries) {
        EXPECT_NE(json.find(joined({"\"changeText\":\"", changeCellText(entry), "\"}"})),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace habcalc

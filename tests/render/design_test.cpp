#include "render/design.h"

#include <gtest/gtest.h>

#include "render/text_join.h"

namespace habcalc {
namespace {

const InputNumbers kSample{15, 85, -1, -1, 10, 90, 5, 0, 0};
const InputNumbers kExtremes{80, 20, -1, 5, 250, 40, -1, 32767, -32768};

// The two forms of a design's name: the chart's and the map's caption, which writes the numbers
// as an input file holds them, and the form of records and messages, which writes them as the
// design options take them.
TEST(DesignNames, WriteTheNineNumbersAfterTheName) {
    const struct {
        InputNumbers numbers;
        const char* name;
        const char* caption;
        const char* description;
    } cases[] = {
        {kSample, "", "Grav 15 85, Temp -1 -1, Rad 10 90, Terra 5 0 0",
         "Grav 15:85, Temp -1:-1, Rad 10:90, Terra 5,0,0"},
        {kSample, "wide", "wide: Grav 15 85, Temp -1 -1, Rad 10 90, Terra 5 0 0",
         "wide (Grav 15:85, Temp -1:-1, Rad 10:90, Terra 5,0,0)"},
        {kExtremes, "", "Grav 80 20, Temp -1 5, Rad 250 40, Terra -1 32767 -32768",
         "Grav 80:20, Temp -1:5, Rad 250:40, Terra -1,32767,-32768"},
    };
    for (const auto& c : cases) {
        const Design design{c.name, c.numbers};
        // Joined, not added to a literal: g++ 12 at -O3 warns falsely of -Wrestrict there.
        const std::string what = joined({"'", c.name, "' ", describeNumbers(c.numbers)});
        EXPECT_EQ(designCaption(design), c.caption) << what;
        EXPECT_EQ(describeDesign(design), c.description) << what;
    }
}

}  // namespace
}  // namespace habcalc

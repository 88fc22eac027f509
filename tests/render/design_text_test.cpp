#include "render/design_text.h"

#include <gtest/gtest.h>

#include <string>

#include "render/text_join.h"
#include "render/text_width.h"
#include "render/utf8.h"

namespace habcalc {
namespace {

const InputNumbers kSample{15, 85, -1, -1, 10, 90, 5, 0, 0};
const InputNumbers kExtremes{80, 20, -1, 5, 250, 40, -1, 32767, -32768};

// The two forms of a design's name: the chart's and the map's caption, which writes the numbers
// as an input file holds them, and the form of records and messages, which writes them as the
// design options take them. Either says "immune" for a pair with a negative bound and "off" for a
// negative amount, and keeps every other number as given (a reversed pair, a bound above 100).
TEST(DesignNames, WriteTheNineNumbersAfterTheName) {
    const struct {
        InputNumbers numbers;
        const char* name;
        const char* caption;
        const char* description;
    } cases[] = {
        {kSample, "", "Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0",
         "Grav 15:85, Temp immune, Rad 10:90, Terra 5,0,0"},
        {kSample, "wide", "wide: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0",
         "wide (Grav 15:85, Temp immune, Rad 10:90, Terra 5,0,0)"},
        {kExtremes, "", "Grav 80 20, Temp immune, Rad 250 40, Terra off 32767 off",
         "Grav 80:20, Temp immune, Rad 250:40, Terra off,32767,off"},
        {{0, 0, 5, -7, -1, -1, 0, -1, 0},
         "",
         "Grav 0 0, Temp immune, Rad immune, Terra 0 off 0",
         "Grav 0:0, Temp immune, Rad immune, Terra 0,off,0"},
    };
    for (const auto& c : cases) {
        const Design design{c.name, c.numbers};
        const std::string what = joined({"'", c.name, "' ", describeNumbers(c.numbers)});
        EXPECT_EQ(designCaption(design), c.caption) << what;
        EXPECT_EQ(describeDesign(design), c.description) << what;
    }
}

// In words, the ranges are those the survey takes: ordered, capped at 100.
TEST(DesignNames, InWordsGiveTheProfileTheSurveyTakes) {
    EXPECT_EQ(designInWords({"defaults", {30, 70, 30, 70, 30, 70, 0, 0, 0}}),
              "defaults: Grav from 30 to 70, Temp from 30 to 70, Rad from 30 to 70, terraforming "
              "Grav 0, Temp 0, Rad 0");
    EXPECT_EQ(designInWords({"", kSample}),
              "Grav from 15 to 85, Temp immune, Rad from 10 to 90, terraforming Grav 5, Temp 0, "
              "Rad 0");
    EXPECT_EQ(designInWords({"", kExtremes}),
              "Grav from 20 to 80, Temp immune, Rad from 40 to 100, terraforming Grav off, Temp "
              "32767, Rad off");
}

// A caption too wide for its room keeps its numbers whole and cuts the name short, ending it in an
// ellipsis; one that fits, or has no name, is left as it is.
TEST(DesignNames, CutALongNameToFitAndKeepTheNumbers) {
    const std::string numbers = "Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0";
    const Design long_{std::string(120, 'w') + " and more", kSample};
    for (const double width : {480.0, 600.0, 900.0}) {
        const std::string shown = captionToFit(long_, " (baseline)", width, 13);
        EXPECT_TRUE(shown.ends_with(joined({"\u2026: ", numbers}))) << shown;
        EXPECT_TRUE(long_.name.starts_with(shown.substr(0, shown.find("\u2026")))) << shown;
        EXPECT_LE(estimatedTextWidth(shown + " (baseline)", 13), width) << shown;
        EXPECT_GT(estimatedTextWidth(shown + "w (baseline)", 13), width) << "cut too short";
    }
    EXPECT_EQ(captionToFit({"short", kSample}, "", 900, 13), joined({"short: ", numbers}));
    EXPECT_EQ(captionToFit({"", kSample}, "", 10, 13), numbers);
    EXPECT_EQ(captionToFit({"name", kSample}, "", 10, 13), joined({"\u2026: ", numbers}))
        << "with no room even for the numbers, the name shrinks to its ellipsis";

    // A name beyond ASCII is cut between its characters, never inside one.
    const std::string shown =
        captionToFit({std::string(60, 'x') + "\u00e9\u00e9\u00e9\u00e9", kSample}, "",
                     estimatedTextWidth(std::string(62, 'x') + ": " + numbers, 13), 13);
    for (std::size_t at = 0; at < shown.size(); at += utf8SequenceLength(shown, at)) {
        ASSERT_NE(utf8SequenceLength(shown, at), 0U) << "cut inside a character: " << shown;
    }
}

}  // namespace
}  // namespace habcalc

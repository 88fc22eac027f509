#include "web/core_interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/habitat_profile.h"
#include "model/input_numbers.h"
#include "render/design.h"
#include "render/grid_map.h"
#include "render/planet_report.h"
#include "survey/grid.h"

namespace habcalc {
namespace {

using Numbers = std::array<std::int16_t, 9>;

const Numbers kSample{15, 85, -1, -1, 10, 90, 5, 0, 0};

// Takes a text the interface allocated.
std::string take(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string("(null)");
}

// The numbers as the console's reader gives them, and its warnings and failure in the console's
// words, each with the number it concerns.
TEST(CoreInterface, ReadsInputTextWithTheCalculatorsReader) {
    const struct {
        const char* text;
        Numbers numbers;
        const char* messages;
    } cases[] = {
        {"Grav 15 85\nTemp -1 -1\nRad 10 90\nTerra 5 0 0\n",
         {15, 85, -1, -1, 10, 90, 5, 0, 0},
         "[]"},
        {"Grav: 80, 20; Temp 25 75 Rad 0 100 amounts 3 -1 7",
         {80, 20, 25, 75, 0, 100, 3, -1, 7},
         "[]"},
        {"15-85",
         {15, -85, 30, 70, 30, 70, 0, 0, 0},
         "[{\"kind\":\"warning\",\"number\":1,\"text\":\"in.txt:1: warning: \\\"15-85\\\" reads as "
         "15 "
         "and -85: a minus sign right after a digit is the sign of the next number\"},"
         "{\"kind\":\"failure\",\"number\":2,\"text\":\"in.txt: could not read number 3 (the Temp "
         "lower bound): no number left; it and the numbers after it keep their defaults.\"}]"},
        {"Grav 10 90\nTemp 185 40000",
         {10, 90, 185, 70, 30, 70, 0, 0, 0},
         "[{\"kind\":\"warning\",\"number\":2,\"text\":\"in.txt:2: warning: the Temp lower bound "
         "185 "
         "is above 100 and counts as 100\"},"
         "{\"kind\":\"failure\",\"number\":3,\"text\":\"in.txt: could not read number 4 (the Temp "
         "upper bound): not in -32768..32767; it and the numbers after it keep their "
         "defaults.\"}]"},
        {"1 2 3 4 5 6 7 8 9\n10.5",
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         "[{\"kind\":\"warning\",\"number\":9,\"text\":\"in.txt:2: warning: more than nine "
         "numbers: "
         "\\\"10\\\" and everything after it are ignored\"}]"},
        {nullptr,
         {30, 70, 30, 70, 30, 70, 0, 0, 0},
         "[{\"kind\":\"failure\",\"number\":0,\"text\":\"in.txt: could not read number 1 (the Grav "
         "lower bound): no number left; it and the numbers after it keep their defaults.\"}]"},
    };
    for (const auto& c : cases) {
        Numbers numbers{};
        EXPECT_EQ(take(habcalc_read_input(c.text, "in.txt", numbers.data())), c.messages)
            << (c.text ? c.text : "null");
        EXPECT_EQ(numbers, c.numbers) << (c.text ? c.text : "null");
    }
}

// The page's words for a planet and for a design are render's.
TEST(CoreInterface, SaysAPlanetAndADesignInWords) {
    const Numbers defaults{30, 70, 30, 70, 30, 70, -1, -1, -1};
    EXPECT_EQ(take(habcalc_planet_in_words(defaults.data(), 90, 50, 500)),
              planetValueInWords(profileFromNumbers(defaults), untouchedPlanet({90, 50, 100})));
    EXPECT_EQ(take(habcalc_design_in_words(kSample.data(), "sample")),
              "sample: Grav from 15 to 85, Temp immune, Rad from 10 to 90, terraforming Grav 5, "
              "Temp 0, Rad 0");
    EXPECT_EQ(take(habcalc_design_in_words(kSample.data(), nullptr)),
              designInWords({"", {15, 85, -1, -1, 10, 90, 5, 0, 0}}));
}

TEST(CoreInterface, GivesTheProfileTheNumbersBuild) {
    const struct {
        Numbers numbers;
        std::array<std::int32_t, 9> profile;
    } cases[] = {
        {{30, 70, 30, 70, 30, 70, 0, 0, 0}, {30, 70, 30, 70, 30, 70, 0, 0, 0}},
        {{80, 20, -1, 50, 150, 120, -1, 32767, 5}, {20, 80, -1, -1, 100, 100, -1, 32767, 5}},
        {{0, -1, 250, 40, 5, 5, -32768, 0, 0}, {-1, -1, 40, 100, 5, 5, -32768, 0, 0}},
    };
    for (const auto& c : cases) {
        std::array<std::int32_t, 9> profile{};
        habcalc_profile_of(c.numbers.data(), profile.data());
        EXPECT_EQ(profile, c.profile) << ::testing::PrintToString(c.numbers);
    }
}

TEST(CoreInterface, GivesThePageTheCalculatorsDefaultsAndLimits) {
    Numbers defaults{};
    habcalc_default_numbers(defaults.data());
    EXPECT_EQ(defaults, startingNumbers(kDefaultProfile));
    Numbers unread{};
    take(habcalc_read_input("", nullptr, unread.data()));
    EXPECT_EQ(unread, defaults) << "what the reader keeps for what it could not read";

    EXPECT_EQ(habcalc_grid_first(), kGridFirst);
    EXPECT_EQ(habcalc_grid_last(), kGridLast);
    EXPECT_EQ(habcalc_scale_max(), kScaleMax);
    EXPECT_EQ(habcalc_default_map_rad(), kDefaultMapRad);
}

TEST(CoreInterface, GivesTheLargestNumberTheReaderTakes) {
    const auto readWithLastAmount = [](std::int32_t amount, Numbers& numbers) {
        const std::string text = "Grav 1 2 Temp 3 4 Rad 5 6 Terra 0 0 " + std::to_string(amount);
        return take(habcalc_read_input(text.c_str(), "in", numbers.data()));
    };
    const std::int32_t largest = habcalc_largest_number();
    Numbers numbers{};
    EXPECT_EQ(readWithLastAmount(largest, numbers), "[]");
    EXPECT_EQ(numbers[8], largest);
    EXPECT_NE(readWithLastAmount(largest + 1, numbers)
                  .find("could not read number 9 (the Rad terraforming amount): not in "
                        "-32768..32767"),
              std::string::npos);
}

// The page draws the chart and the map from the same scale, shares, texts and colours as the
// SVG documents.
TEST(CoreInterface, GivesThePageTheChartAndTheMapItDraws) {
    const Numbers defaults{30, 70, 30, 70, 30, 70, 0, 0, 0};
    const std::string chart =
        take(habcalc_chart_json(kSample.data(), "s", defaults.data(), "d", 0));
    EXPECT_TRUE(chart.starts_with("{\"top\":1.5,\"ticks\":[{\"share\":0,\"label\":\"0.0\"},"))
        << chart;
    for (const char* part :
         {"\"caption\":\"s: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0\"",
          "\"caption\":\"d: Grav 30 70, Temp 30 70, Rad 30 70, Terra 0 0 0\"",
          "\"figures\":\"habitable 73.64%, average 44.08, over habitable 59.86\"",
          "\"shares\":[26.3636,0,", "\"barColour\":\"#3a7ca5\""}) {
        EXPECT_NE(chart.find(part), std::string::npos) << part << " in " << chart.substr(0, 400);
    }

    EXPECT_EQ(take(habcalc_chart_bar_title(40, 1.44, 0)), "value 40: 1.44% of the grid");
    EXPECT_EQ(take(habcalc_chart_bar_title(0, 26.36, 1)), "baseline, value 0: 26.36% of the grid");
    EXPECT_EQ(take(habcalc_chart_bar_title(0, 0.001, 0)),
              "value 0 (uninhabitable or scored 0): <0.01% of the grid");

    std::array<std::uint8_t, 99 * 99> colours{};
    const std::string map = take(habcalc_map_json(kSample.data(), 37, "s", colours.data()));
    const MapColours slice = mapColours(profileFromNumbers(kSample), {kRad, 37});
    EXPECT_TRUE(std::equal(colours.begin(), colours.end(), slice.colours.begin()));
    EXPECT_EQ(map.find("{\"title\":\"Planet values at Rad 37\",\"caption\":\"s: Grav 15 85"), 0U)
        << map;
    EXPECT_NE(map.find(mapCountText(slice.habitable)), std::string::npos);
    EXPECT_NE(map.find("{\"colour\":\"#d4d4d4\",\"label\":\"uninhabitable\"}]}"),
              std::string::npos);
}

TEST(CoreInterface, KeepsThePlanetAndTheSliceOnTheGrid) {
    const std::string edge = take(habcalc_explain_planet(kSample.data(), 100, 0, 50));
    EXPECT_TRUE(edge.starts_with("Planet: Grav 100, Temp 0, Rad 50\n")) << edge;
    EXPECT_EQ(take(habcalc_explain_planet(kSample.data(), 150, -3, 50)), edge);

    const struct {
        std::int32_t rad;
        const char* title;
    } slices[] = {{-5, ">Planet values at Rad 1<"},
                  {0, ">Planet values at Rad 1<"},
                  {37, ">Planet values at Rad 37<"},
                  {500, ">Planet values at Rad 99<"}};
    for (const auto& slice : slices) {
        const std::string svg = take(habcalc_map_svg(kSample.data(), slice.rad, nullptr));
        EXPECT_NE(svg.find(slice.title), std::string::npos) << "Rad " << slice.rad;
    }
}

TEST(CoreInterface, TakesAChartTopOnlyWhenAboveZero) {
    const std::string automatic = take(habcalc_chart_svg(kSample.data(), "", nullptr, "", 0));
    EXPECT_EQ(take(habcalc_chart_svg(kSample.data(), nullptr, nullptr, nullptr, -2)), automatic);
    EXPECT_NE(take(habcalc_chart_svg(kSample.data(), "", nullptr, "", 0.5)), automatic);
    EXPECT_NE(automatic.find(">1.5</text>"), std::string::npos) << "the automatic top";
}

TEST(CoreInterface, GivesEachFigureWithItsBaseline) {
    const Numbers defaults{30, 70, 30, 70, 30, 70, 0, 0, 0};
    const std::string alone = take(habcalc_statistics_json(kSample.data(), nullptr));
    const std::string compared = take(habcalc_statistics_json(kSample.data(), defaults.data()));
    EXPECT_TRUE(
        alone.starts_with("[{\"section\":\"\",\"label\":\"Average\",\"value\":\"44.0752%\","
                          "\"baseline\":\"\",\"difference\":\"\",\"about\":\"The grid as a whole"))
        << alone;
    EXPECT_TRUE(
        compared.starts_with("[{\"section\":\"\",\"label\":\"Average\",\"value\":\"44.0752%\","
                             "\"baseline\":\"3.27658%\",\"difference\":\"+40.80\","))
        << compared;
    EXPECT_NE(compared.find("\"better\":\"higher\",\"keyOrder\":1,\"word\":\"average\","
                            "\"rounded\":\"44.08\",\"roundedBaseline\":\"3.28\"}"),
              std::string::npos)
        << compared;
    EXPECT_NE(compared.find("{\"section\":\"Old quorvel style:\",\"label\":\"purrfect :)\","),
              std::string::npos);
    EXPECT_NE(compared.find("\"meaning\":\"planets of value 1 to 25\",\"better\":\"lower\","
                            "\"keyOrder\":-1"),
              std::string::npos)
        << compared;
    EXPECT_TRUE(compared.ends_with("}]"));
}

}  // namespace
}  // namespace habcalc

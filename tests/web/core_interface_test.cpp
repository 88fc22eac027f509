#include "web/core_interface.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/habitat_profile.h"
#include "model/input_numbers.h"
#include "render/grid_map.h"
#include "survey/grid.h"

namespace habcalc {
namespace {

using Numbers = std::array<std::int16_t, 9>;

// Takes a text the interface allocated.
std::string take(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string("(null)");
}

TEST(CoreInterface, ReadsInputTextWithTheCalculatorsReader) {
    const struct {
        const char* text;
        Numbers numbers;
        const char* warnings;
    } cases[] = {
        {"Grav 15 85\nTemp -1 -1\nRad 10 90\nTerra 5 0 0\n", {15, 85, -1, -1, 10, 90, 5, 0, 0}, ""},
        {"Grav: 80, 20; Temp 25 75 Rad 0 100 amounts 3 -1 7 and more 9",
         {80, 20, 25, 75, 0, 100, 3, -1, 7},
         ""},
        {"15-85",
         {15, -85, 30, 70, 30, 70, 0, 0, 0},
         "could not read number 3 (the Temp lower bound): no number left"},
        {"Grav 10 90 Temp 20 40000 Rad 1 2",
         {10, 90, 20, 70, 30, 70, 0, 0, 0},
         "could not read number 4 (the Temp upper bound): not in -32768..32767"},
        {"1 2 3 - 4",
         {1, 2, 3, 70, 30, 70, 0, 0, 0},
         "could not read number 4 (the Temp upper bound): a minus sign not followed by a digit"},
        {"",
         {30, 70, 30, 70, 30, 70, 0, 0, 0},
         "could not read number 1 (the Grav lower bound): no number left"},
        {nullptr,
         {30, 70, 30, 70, 30, 70, 0, 0, 0},
         "could not read number 1 (the Grav lower bound): no number left"},
    };
    for (const auto& c : cases) {
        Numbers numbers{};
        EXPECT_EQ(take(habcalc_read_input(c.text, numbers.data())), c.warnings)
            << (c.text ? c.text : "null");
        EXPECT_EQ(numbers, c.numbers) << (c.text ? c.text : "null");
    }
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
    take(habcalc_read_input("", unread.data()));
    EXPECT_EQ(unread, defaults) << "what the reader keeps for what it could not read";

    EXPECT_EQ(habcalc_grid_first(), kGridFirst);
    EXPECT_EQ(habcalc_grid_last(), kGridLast);
    EXPECT_EQ(habcalc_scale_max(), kScaleMax);
    EXPECT_EQ(habcalc_default_map_rad(), kDefaultMapRad);
}

TEST(CoreInterface, GivesTheLargestNumberTheReaderTakes) {
    const auto readWithLastAmount = [](std::int32_t amount, Numbers& numbers) {
        const std::string text = "Grav 1 2 Temp 3 4 Rad 5 6 Terra 0 0 " + std::to_string(amount);
        return take(habcalc_read_input(text.c_str(), numbers.data()));
    };
    const std::int32_t largest = habcalc_largest_number();
    Numbers numbers{};
    EXPECT_EQ(readWithLastAmount(largest, numbers), "");
    EXPECT_EQ(numbers[8], largest);
    EXPECT_EQ(readWithLastAmount(largest + 1, numbers),
              "could not read number 9 (the Rad terraforming amount): not in -32768..32767");
}

const Numbers kSample{15, 85, -1, -1, 10, 90, 5, 0, 0};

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
                          "\"baseline\":\"\",\"difference\":\"\"},"))
        << alone;
    EXPECT_TRUE(
        compared.starts_with("[{\"section\":\"\",\"label\":\"Average\",\"value\":\"44.0752%\","
                             "\"baseline\":\"3.27658%\",\"difference\":\"+40.7986%\"},"))
        << compared;
    EXPECT_NE(compared.find("{\"section\":\"Old quorvel style:\",\"label\":\"purrfect :)\","),
              std::string::npos);
    EXPECT_TRUE(compared.ends_with("}]"));
}

}  // namespace
}  // namespace habcalc

/*
 * Calls the C-style functions the page uses, with raw pointers, lengths and caller-owned buffers,
 * and compares what they give with the C++ functions behind them or with texts written out in
 * full. A result text is allocated by the callee, so such calls go through take(), which copies
 * and frees it; numbers, colours and bars are written into arrays the test provides. Input texts
 * travel as a pointer and a byte count, mostly from lengthOf(). Where arguments fall outside their
 * range, the tests also pin what they are held to or replaced by.
 */
#include "web/core_interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "explore/design_change.h"
#include "explore/map_slice.h"
#include "model/habitat_profile.h"
#include "model/input_numbers.h"
#include "render/batch_text.h"
#include "render/figures.h"
#include "render/grid_map.h"
#include "render/json_text.h"
#include "render/planet_report.h"
#include "render/text_join.h"
#include "survey/grid.h"
#include "survey/histogram.h"
#include "web/page_json.h"

namespace habcalc {
namespace {

using Numbers = std::array<std::int16_t, 9>;

// Grav 15 to 85 with amount 5, Temp immune, Rad 10 to 90. Its habitable share can be worked out:
// Grav reaches 10..90, 810 of a weight of 900, and Rad has 81 of 99 lines, so 0.9 * 81 / 99 =
// 73.64%.
const Numbers kSample{15, 85, -1, -1, 10, 90, 5, 0, 0};

// Takes a text the interface allocated.
std::string take(char* text) {
    // The text has to be released with std::free and not with delete; the owner does so after the
    // copy is made.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string("(null)");
}

// The length of a text as the interface takes it.
std::int32_t lengthOf(std::string_view text) {
    return static_cast<std::int32_t>(text.size());
}

std::int32_t lengthOf(const char* text) {
    return text == nullptr ? 0 : lengthOf(std::string_view(text));
}

// The numbers as the console's reader gives them, and its warnings and failure in the console's
// words, each with the number it concerns.
TEST(CoreInterface, ReadsInputTextWithTheCalculatorsReader) {
    // In the messages "number" counts from 0 while the words count from 1: "number":2 goes with
    // "number 3". A tenth number is reported as 9, one past the last. The numbers are kept as
    // typed, so 185 stays 185 and 80, 20 keep their order; capping and ordering belong to the
    // profile.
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
        // Starts at zeros, so the 30 and 70 in the expected numbers cannot be there unless the
        // call wrote the defaults itself.
        Numbers numbers{};
        EXPECT_EQ(take(habcalc_read_input(c.text, lengthOf(c.text), "in.txt", numbers.data())),
                  c.messages)
            << (c.text ? c.text : "null");
        EXPECT_EQ(numbers, c.numbers) << (c.text ? c.text : "null");
    }
}

// The page's words for a planet and for a design are render's.
TEST(CoreInterface, SaysAPlanetAndADesignInWords) {
    const Numbers defaults{30, 70, 30, 70, 30, 70, -1, -1, -1};
    // Rad 500 is held to 100, the end of the scale, which the expected planet spells out.
    EXPECT_EQ(take(habcalc_planet_in_words(defaults.data(), 90, 50, 500)),
              planetValueInWords(profileFromNumbers(defaults), untouchedPlanet({90, 50, 100})));
    EXPECT_EQ(take(habcalc_design_in_words(kSample.data(), "sample", 6)),
              "sample: Grav from 15 to 85, Temp immune, Rad from 10 to 90, terraforming Grav 5, "
              "Temp 0, Rad 0");
    EXPECT_EQ(take(habcalc_design_in_words(kSample.data(), nullptr, 0)),
              designInWords({"", {15, 85, -1, -1, 10, 90, 5, 0, 0}}));
}

// Bounds come out ordered and cut to 100: 80, 20 gives 20, 80 and 150, 120 gives 100, 100. One
// negative bound makes the dimension immune, -1, -1, whatever the other is. Amounts pass through
// as they are, -32768 included.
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
    // An empty text leaves all nine numbers to the reader's defaults; the message it returns is
    // taken just to be freed.
    take(habcalc_read_input("", 0, nullptr, unread.data()));
    EXPECT_EQ(unread, defaults) << "what the reader keeps for what it could not read";

    EXPECT_EQ(habcalc_grid_first(), kGridFirst);
    EXPECT_EQ(habcalc_grid_last(), kGridLast);
    EXPECT_EQ(habcalc_scale_max(), kScaleMax);
    EXPECT_EQ(habcalc_default_map_rad(), kDefaultMapRad);
}

TEST(CoreInterface, GivesTheLargestNumberTheReaderTakes) {
    // Puts the amount last, at number 9, so the eight before it are read in both calls and the
    // failure has to name this one.
    const auto readWithLastAmount = [](std::int32_t amount, Numbers& numbers) {
        const std::string text = "Grav 1 2 Temp 3 4 Rad 5 6 Terra 0 0 " + std::to_string(amount);
        return take(habcalc_read_input(text.c_str(), lengthOf(text), "in", numbers.data()));
    };
    // The limit is exact: it is read without a message and one more is refused. Held in 32 bits,
    // so adding 1 does not wrap.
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
    // The last argument is the top of the scale; 0 leaves it to the chart, which picks 1.5 here.
    const std::string chart =
        take(habcalc_chart_json(kSample.data(), "s", 1, defaults.data(), "d", 1, 0));
    EXPECT_TRUE(chart.starts_with("{\"top\":1.5,\"ticks\":[{\"share\":0,\"label\":\"0.0\"},"))
        << chart;
    // The figures and the shares agree: value 0 has 26.3636 and the habitable values 73.64,
    // together 100, and 44.08 / 0.7364 = 59.86 is the average over the habitable planets alone.
    for (const char* part :
         {"\"caption\":\"s: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0\"",
          "\"caption\":\"d: Grav 30 70, Temp 30 70, Rad 30 70, Terra 0 0 0\"",
          "\"figures\":\"habitable 73.64%, average 44.08, average habitable 59.86\"",
          "\"shares\":[26.3636,0,", "\"barColour\":\"#3a7ca5\""}) {
        EXPECT_NE(chart.find(part), std::string::npos) << part << " in " << chart.substr(0, 400);
    }

    // The last argument marks the baseline's bar. The design's bar at 0 spells out what the value
    // means, the baseline's does not, and a share of 0.001 is shown as below 0.01 and not as 0.00.
    EXPECT_EQ(take(habcalc_chart_bar_title(40, 1.44, 0)), "value 40: 1.44% of the grid");
    EXPECT_EQ(take(habcalc_chart_bar_title(0, 26.36, 1)), "baseline, value 0: 26.36% of the grid");
    EXPECT_EQ(take(habcalc_chart_bar_title(0, 0.001, 0)),
              "value 0 (uninhabitable or scored 0): <0.01% of the grid");

    // One byte for each planet of a slice, 99 lines each way. The map call gets no size with the
    // pointer, so the buffer must be this large; the null passed after it means that no bars are
    // wanted.
    std::array<std::uint8_t, 99 * 99> colours{};
    const std::string map =
        take(habcalc_map_json(kSample.data(), 2, 37, "s", 1, colours.data(), nullptr));
    const SlicePlanets slice = slicePlanets(profileFromNumbers(kSample), {kRad, 37});
    const std::vector<std::uint8_t> sliceColours = mapColours(slice.values);
    EXPECT_TRUE(std::equal(colours.begin(), colours.end(), sliceColours.begin()));
    EXPECT_EQ(map.find("{\"title\":\"Planet values at Rad 37\",\"caption\":\"s: Grav 15 85"), 0U)
        << map;
    EXPECT_NE(map.find(mapCountText(slice.insideEveryRange)), std::string::npos);
    EXPECT_NE(map.find("{\"colour\":\"#d4d4d4\",\"label\":\"uninhabitable\"}]}"),
              std::string::npos);
}

// A planet's coordinates are held to the scale, 0..100, so 150, -3 becomes 100, 0. A slice needs a
// line of the grid and is held to 1..99.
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
        const std::string svg = take(habcalc_map_svg(kSample.data(), 2, slice.rad, nullptr, 0));
        EXPECT_NE(svg.find(slice.title), std::string::npos) << "Rad " << slice.rad;
    }
}

TEST(CoreInterface, TakesAChartTopOnlyWhenAboveZero) {
    // 0 and -2 both mean the automatic top, and a null name of length 0 equals an empty one. A top
    // of 0.5 has to change the drawing.
    const std::string automatic = take(habcalc_chart_svg(kSample.data(), "", 0, nullptr, "", 0, 0));
    EXPECT_EQ(take(habcalc_chart_svg(kSample.data(), nullptr, 0, nullptr, nullptr, 0, -2)),
              automatic);
    EXPECT_NE(take(habcalc_chart_svg(kSample.data(), "", 0, nullptr, "", 0, 0.5)), automatic);
    EXPECT_NE(automatic.find(">1.5</text>"), std::string::npos) << "the automatic top";
}

// Without a baseline the baseline and difference fields stay, as empty texts. With one, 44.0752 -
// 3.27658 = 40.79862 is written as +40.80.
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
    EXPECT_NE(compared.find("\"better\":\"higher\",\"keyOrder\":1,\"name\":\"average\","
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

// Every slice, and the difference map, as the command line draws them; each planet's bar is the
// histogram's bucket of its value. A slice's dimension out of 0..2 is held to them.
TEST(CoreInterface, GivesThePageEachSliceAndTheDifferenceMap) {
    const Numbers defaults{30, 70, 30, 70, 30, 70, 0, 0, 0};
    const Design design{"s", kSample};
    const Design baseline{"d", defaults};
    // The row with 7 expects the same slice as the row with 2: a number above 2 is held to Rad.
    const struct {
        std::int32_t fixed;
        MapSlice slice;
    } cases[] = {{0, {kGrav, 20}}, {1, {kTemp, 20}}, {2, {kRad, 20}}, {7, {kRad, 20}}};
    for (const auto& c : cases) {
        const SliceDifference compared =
            sliceDifference(profileFromNumbers(kSample), profileFromNumbers(defaults), c.slice);
        const SliceValues& values = compared.values;
        std::vector<std::uint8_t> buckets;
        // The arrays handed to the page begin with the slice's last row, so the expected buckets
        // are gathered from the last row to the first. row-- > 0 tests before it subtracts, so the
        // body sees the unsigned index down to 0.
        for (std::size_t row = values.size(); row-- > 0;) {
            for (const std::int16_t value : values[row]) {
                buckets.push_back(static_cast<std::uint8_t>(bucketOf(value)));
            }
        }
        std::array<std::uint8_t, 99 * 99> colours{};
        std::array<std::uint8_t, 99 * 99> bars{};
        const std::string map = take(
            habcalc_map_json(kSample.data(), c.fixed, 20, "s", 1, colours.data(), bars.data()));
        EXPECT_TRUE(std::equal(bars.begin(), bars.end(), buckets.begin())) << c.fixed;
        const std::vector<std::uint8_t> expected = mapColours(values);
        EXPECT_TRUE(std::equal(colours.begin(), colours.end(), expected.begin())) << c.fixed;
        EXPECT_NE(map.find(jsonString(mapTitle(c.slice))), std::string::npos) << map;
        EXPECT_NE(map.find(joined({"\"across\":\"", kDimensionNames[acrossOf(c.slice)],
                                   "\",\"upward\":\"", kDimensionNames[upwardOf(c.slice)], "\""})),
                  std::string::npos)
            << map;
        std::ostringstream svg;
        writeSliceMap(svg, design, slicePlanets(profileFromNumbers(kSample), c.slice));
        EXPECT_EQ(take(habcalc_map_svg(kSample.data(), c.fixed, 20, "s", 1)), svg.str());

        // Clears the bars, or those left by the plain map would let the next check pass even if
        // the difference map wrote none.
        bars.fill(0);
        const std::string difference =
            take(habcalc_difference_map_json(kSample.data(), "s", 1, defaults.data(), "d", 1,
                                             c.fixed, 20, colours.data(), bars.data()));
        EXPECT_TRUE(std::equal(bars.begin(), bars.end(), buckets.begin())) << c.fixed;
        const std::vector<std::uint8_t> changes = differenceColours(compared.changes);
        EXPECT_TRUE(std::equal(colours.begin(), colours.end(), changes.begin())) << c.fixed;
        const PlanetChangeCounts& counts = compared.counts;
        // Rebuilds the counts as JSON, with a comma before all but the first. ends_with then also
        // pins their place as the last member of the object.
        std::string countsJson = "\"counts\":[";
        for (std::size_t i = 0; i < counts.size(); ++i) {
            countsJson += joined({i == 0 ? "" : ",", std::to_string(counts[i])});
        }
        EXPECT_TRUE(difference.ends_with(countsJson + "]}")) << difference;
        EXPECT_NE(difference.find(jsonString(differenceLegend(counts)[0].label)),
                  std::string::npos);
        EXPECT_NE(difference.find("\"note\":\"against the baseline d: Grav 30 70,"),
                  std::string::npos);
        std::ostringstream differenceSvg;
        writeDifferenceMap(differenceSvg, design, baseline, compared);
        EXPECT_EQ(take(habcalc_difference_map_svg(kSample.data(), "s", 1, defaults.data(), "d", 1,
                                                  c.fixed, 20)),
                  differenceSvg.str());
    }
}

// The weight is the product of the three lines' weights: 9 * 10 * 1 = 90, as Rad is even over the
// grid. Lines off the grid weigh 0. Grav and Temp each sum to 45 + 810 + 45 = 900, so the grid
// weighs 900 * 900 * 99 = 80190000.
TEST(CoreInterface, SaysHowCommonAPlanetIs) {
    EXPECT_EQ(take(habcalc_planet_weight(9, 50, 37)),
              "Weight: 90 (Grav 9 x Temp 10 x Rad 1) of the grid's 80190000\n");
    EXPECT_EQ(take(habcalc_planet_weight(-4, 50, 150)),
              "Weight: 0 (Grav 0 x Temp 10 x Rad 0) of the grid's 80190000\n");
}

// The figures and numbers the page offers to weigh and sweep are the records' and the reader's,
// each figure by its one name.
TEST(CoreInterface, NamesTheFiguresAndTheNumbers) {
    const std::string figures = take(habcalc_figures_json());
    // Each search starts at the last hit, so a column that comes too early in the text is not
    // found; this checks the order as well as the presence.
    std::size_t at = 0;
    for (const Figure* figure : recordedFigures()) {
        at = figures.find(joined({"{\"column\":\"", figure->column, "\""}), at);
        ASSERT_NE(at, std::string::npos) << figure->column << " in order in " << figures;
    }
    EXPECT_TRUE(figures.starts_with(
        "[{\"column\":\"habitable_percent\",\"label\":\"livable\",\"name\":\"habitable\","
        "\"charted\":true,\"better\":\"higher\",\"meaning\":"))
        << figures;
    EXPECT_NE(figures.find("{\"column\":\"tenth_5\",\"label\":\"40% to 50%\",\"name\":\"tenth 5 "
                           "(40% to 50%)\",\"charted\":false,"),
              std::string::npos)
        << figures;
    // These are the ranges a sweep covers, narrower than what the reader takes: bounds from 0 to
    // 100, and amounts from 0, although -1 can be read.
    const std::string numbers = take(habcalc_numbers_json());
    EXPECT_TRUE(
        numbers.starts_with("[{\"column\":\"grav_bound_1\",\"meaning\":\"Grav lower "
                            "bound\",\"lowest\":0,\"highest\":100},"))
        << numbers;
    EXPECT_TRUE(
        numbers.ends_with("{\"column\":\"rad_terraform\",\"meaning\":\"Rad terraforming "
                          "amount\",\"lowest\":0,\"highest\":32767}]"))
        << numbers;
}

TEST(CoreInterface, GivesTheSensitivityInAnyFigure) {
    const Design design{"", kSample};
    EXPECT_EQ(take(habcalc_sensitivity_json(kSample.data(), "average_habitable")),
              sensitivityJson(design, *figureWithColumn("average_habitable")));
    // A null, empty or unknown column falls back to the habitable share and is not reported as an
    // error.
    const std::string habitable = sensitivityJson(design, habitableShareFigure());
    // The cast gives the null the type const char*; a bare nullptr would leave the list without
    // one common element type.
    for (const char* unnamed : {static_cast<const char*>(nullptr), "", "no_such_figure"}) {
        EXPECT_EQ(take(habcalc_sensitivity_json(kSample.data(), unnamed)), habitable)
            << (unnamed ? unnamed : "null");
    }
}

// Each point is a design of its own, as a run of it would print its figure; the values are kept
// to the number's scale and the step to at least 1.
TEST(CoreInterface, SweepsANumberOverItsScale) {
    // Asks for 97 to 120 in steps of 0 and gets 97 to 100 in steps of 1, four points. Index 1 is
    // the Grav upper bound, 85 in the sample, which stays the "current" value though it lies
    // outside the sweep.
    const std::string sweep = take(habcalc_sweep_json(kSample.data(), 1, 97, 120, 0, "average"));
    EXPECT_TRUE(
        sweep.starts_with("{\"title\":\"Figures as the Grav upper bound runs from 97 to 100\","
                          "\"column\":\"grav_bound_2\",\"current\":85,"
                          "\"figure\":\"average\",\"top\":"))
        << sweep;
    std::string points = "\"points\":[";
    for (std::int16_t value = 97; value <= 100; ++value) {
        InputNumbers numbers = kSample;
        numbers[1] = value;
        const double average =
            figureValue(*figureWithColumn("average"), surveyDesign({"", numbers}).summary);
        points +=
            joined({value == 97 ? "{" : ",{", "\"value\":", std::to_string(value),
                    ",\"figure\":", jsonNumber(average),
                    ",\"text\":", jsonString(roundedText(*figureWithColumn("average"), average)),
                    ",\"title\":\"Grav upper bound ", std::to_string(value), ": average ",
                    roundedText(*figureWithColumn("average"), average), "\"}"});
    }
    EXPECT_NE(sweep.find(points + "]}"), std::string::npos) << sweep;

    // Index 12 is held to 8, the Rad amount, -3 to 0, and a null figure means the habitable share.
    // The range ends at 2, so the points are 0, 1 and 2.
    const std::string amounts = take(habcalc_sweep_json(kSample.data(), 12, -3, 2, 1, nullptr));
    EXPECT_NE(amounts.find("\"column\":\"rad_terraform\",\"current\":0,"
                           "\"figure\":\"habitable_percent\""),
              std::string::npos)
        << amounts;
    EXPECT_NE(amounts.find("{\"value\":0,"), std::string::npos);
    EXPECT_EQ(amounts.find("{\"value\":3,"), std::string::npos) << amounts;
}

// The names the page gives its designs: their bytes one after the other, and each one's length.
struct Names {
    // Nothing separates the names, so a name may hold a NUL or a line end; the lengths alone tell
    // where one stops.
    std::string bytes;
    std::vector<std::int32_t> lengths;
};

Names namesOf(const std::vector<std::string>& names) {
    Names given;
    for (const std::string& name : names) {
        given.bytes += name;
        given.lengths.push_back(lengthOf(name));
    }
    return given;
}

// A shelf exported and imported again is the same shelf, its names kept as the reader keeps them;
// what the reader says of a batch is what the console says of it.
TEST(CoreInterface, WritesAndReadsABatchAsTheCommandLineDoes) {
    // Nine numbers for each design, one design after the other; the count passed with them says
    // how many designs are read.
    const std::vector<std::int16_t> numbers{15, 85, -1, -1, 10, 90, 5, 0, 0,
                                            30, 70, 30, 70, 30, 70, 0, 0, 0};
    const Names names = namesOf({"sample", " two\nlines "});
    const std::string text =
        take(habcalc_batch_text(numbers.data(), names.bytes.data(), names.lengths.data(), 2));
    EXPECT_EQ(text, batchTextOf(
                        std::vector<Design>{{"sample", {15, 85, -1, -1, 10, 90, 5, 0, 0}},
                                            {" two\nlines ", {30, 70, 30, 70, 30, 70, 0, 0, 0}}}));
    EXPECT_EQ(
        take(habcalc_read_batch(text.c_str(), lengthOf(text), "shelf.txt")),
        "{\"designs\":[{\"line\":2,\"name\":\"sample\",\"numbers\":[15,85,-1,-1,10,90,5,0,0]},"
        "{\"line\":3,\"name\":\"two lines\",\"numbers\":[30,70,30,70,30,70,0,0,0]}],"
        "\"messages\":[]}");
    EXPECT_EQ(take(habcalc_batch_text(numbers.data(), nullptr, nullptr, 1)),
              batchTextOf(std::vector<Design>{{"", {15, 85, -1, -1, 10, 90, 5, 0, 0}}}));

    const char* batch =
        "# name: first\n"
        "10 90 20 80 30 70 0 0 0\n"
        "1 2 3 4 5 6 7 8 # short\n"
        "10 90 20 80 30 70 0 0 0 11 # long\n"
        "15-85 20 80 30 70 0 0 0 # name: minus\n";
    EXPECT_EQ(take(habcalc_read_batch(batch, lengthOf(batch), "in.txt")),
              "{\"designs\":[{\"line\":2,\"name\":\"first\",\"numbers\":[10,90,20,80,30,70,0,0,0]},"
              "{\"line\":4,\"name\":\"long\",\"numbers\":[10,90,20,80,30,70,0,0,0]},"
              "{\"line\":5,\"name\":\"minus\",\"numbers\":[15,-85,20,80,30,70,0,0,0]}],"
              "\"messages\":[{\"kind\":\"skipped\",\"line\":3,\"text\":\"in.txt:3 'short': "
              "skipped, could not read number 9 (the Rad terraforming amount): no number left\"},"
              "{\"kind\":\"warning\",\"line\":4,\"text\":\"in.txt:4: warning: more than nine "
              "numbers: \\\"11\\\" and everything after it are ignored\"},"
              "{\"kind\":\"warning\",\"line\":5,\"text\":\"in.txt:5: warning: \\\"15-85\\\" "
              "reads as 15 and -85: a minus sign right after a digit is the sign of the next "
              "number\"}]}");
    EXPECT_EQ(take(habcalc_read_batch(nullptr, 0, nullptr)), "{\"designs\":[],\"messages\":[]}");
}

// A NUL is a byte of the text like any other: the texts and names are read to their ends, as the
// command line reads a file, and the names after a name with a NUL keep their own.
TEST(CoreInterface, ReadsTextsAndNamesToTheirEnds) {
    // The length is given because a C string would end at the NUL after 30, and the 70 and the
    // lines below it would be lost.
    const std::string profile("Grav 15 85\nTemp 30\0 70\nRad 10 90\nTerra 5 0 0\n", 44);
    Numbers numbers{};
    const std::string messages =
        take(habcalc_read_input(profile.data(), lengthOf(profile), "in", numbers.data()));
    const InputRead read = readInputNumbers(profile, startingNumbers(kDefaultProfile));
    EXPECT_EQ(read.failure, ReadFailure::kNone);
    EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), read.numbers.begin()));
    EXPECT_EQ(messages.find("failure"), std::string::npos) << messages;

    const std::string batch("1 2 3 4 5 6 7 8 9 # a\0b\n10 20 30 40 50 60 0 0 0 # c\n", 52);
    // The match for "c" sits where the last "name" of the JSON does, so the second line is the
    // last design and has its own name.
    EXPECT_EQ(
        take(habcalc_read_batch(batch.data(), lengthOf(batch), "in.txt")).find("\"name\":\"c\""),
        take(habcalc_read_batch(batch.data(), lengthOf(batch), "in.txt")).rfind("\"name\""))
        << "the second line is read, with its name";

    const std::vector<std::int16_t> two{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 0, 0, 0};
    // The bytes are a, NUL, b, c and the lengths 3 and 1. Ending the first name at its NUL would
    // shift where the second one starts. In the batch the NUL becomes a space.
    const Names names = namesOf({std::string("a\0b", 3), "c"});
    EXPECT_EQ(take(habcalc_batch_text(two.data(), names.bytes.data(), names.lengths.data(), 2)),
              batchTextOf(std::vector<Design>{{"a b", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                              {"c", {10, 20, 30, 40, 50, 60, 0, 0, 0}}}));
}

// The search's values from the page's fields and its address are read as the command line reads
// its options, refused in its words as its terminal shows them.
TEST(CoreInterface, ReadsTheSearchsValuesAsTheCommandLineReadsThem) {
    const auto read = [](auto function, std::string_view text) {
        return take(function(text.data(), lengthOf(text)));
    };
    EXPECT_EQ(read(habcalc_read_budget, "170.5"),
              R"({"points":170.5,"text":"170.50","message":""})");
    // A refused text leaves the points null and puts the reason in the message; the comma is not
    // taken for a decimal point.
    EXPECT_EQ(read(habcalc_read_budget, "170,5"),
              R"({"points":null,"text":"","message":"--budget takes POINTS, points with at )"
              R"(most two decimals up to 1000000000, not '170,5'"})");
    // The refused text is quoted in its terminal form, NUL as \x00 and ESC as \x1b; JSON then
    // doubles each backslash, which the raw literal shows.
    EXPECT_EQ(read(habcalc_read_budget, std::string_view("1\0\x1b", 3)),
              R"({"points":null,"text":"","message":"--budget takes POINTS, points with at )"
              R"(most two decimals up to 1000000000, not '1\\x00\\x1b'"})");
    EXPECT_EQ(read(habcalc_read_budget_range, "0:180"),
              R"({"lowest":0,"highest":180,"message":""})");
    EXPECT_EQ(read(habcalc_read_budget_range, "200:100"),
              R"({"lowest":null,"highest":null,"message":"--frontier: FROM must not be above )"
              R"(TO, as in 150:200, not '200:100'"})");
    EXPECT_EQ(read(habcalc_read_best_figure, "average habitable"),
              R"({"column":"average_habitable","message":""})");
    EXPECT_TRUE(read(habcalc_read_best_figure, "habitabel")
                    .ends_with(R"(not 'habitabel'; did you mean habitable?"})"));
}

// A file the page keeps as text is the text its readers read: a UTF-16 costs file is read as the
// same file in UTF-8. A name from outside is shown as the terminal shows it.
TEST(CoreInterface, GivesAFilesTextAndANameAsThePageShowsIt) {
    const std::string plain = "all width 0:0 100:50\r\nbudget 60\n";
    // The byte order mark of little-endian UTF-16. Each character then becomes its own byte and a
    // zero byte, which works because the plain text is ASCII.
    std::string utf16 = "\xFF\xFE";
    for (const char c : plain) {
        utf16 += std::string{c, '\0'};
    }
    const std::string text = take(habcalc_file_text(utf16.data(), lengthOf(utf16)));
    EXPECT_EQ(text, plain);
    EXPECT_EQ(take(habcalc_read_costs(text.data(), lengthOf(text), "c.txt")),
              take(habcalc_read_costs(plain.data(), lengthOf(plain), "c.txt")));
    EXPECT_EQ(take(habcalc_file_text(nullptr, 0)), "");
    const std::string name("my\0costs\x1b[2J.txt", 16);
    EXPECT_EQ(take(habcalc_shown_text(name.data(), lengthOf(name))), "my\\x00costs\\x1b[2J.txt");
}

// A name keeps what a batch line keeps of it, and no more: the page shortens a longer name to
// the same bytes.
TEST(CoreInterface, KeepsANameAsABatchFileKeepsIt) {
    const std::int32_t longest = habcalc_longest_name();
    EXPECT_EQ(longest, static_cast<std::int32_t>(kLongestDesignName));
    const std::string fits(static_cast<std::size_t>(longest), 'n');
    EXPECT_EQ(take(habcalc_batch_name(fits.data(), lengthOf(fits))), fits);
    // A two-byte character across the limit is dropped whole.
    const std::string across = fits.substr(1) + "\xc3\xa9";
    // longest - 1 letters and a character of 2 bytes are one byte too many. A cut at the limit
    // would keep \xc3 alone, so longest - 1 bytes remain.
    EXPECT_EQ(take(habcalc_batch_name(across.data(), lengthOf(across))), fits.substr(1));
    // The tab becomes a space; the ESC and the outer spaces leave nothing at the ends.
    const std::string named = " tab\there\x1b ";
    EXPECT_EQ(take(habcalc_batch_name(named.data(), lengthOf(named))), "tab here");
    EXPECT_EQ(take(habcalc_batch_name(nullptr, 0)), "");
}

// The shelf's figures are those the one-line summary rounds, with a baseline their differences as
// it writes them, and their values give --sort's order.
TEST(CoreInterface, GivesTheShelfsFiguresAndTheirOrder) {
    const std::vector<std::int16_t> numbers{30, 70, 30, 70, 30, 70, 0,  0,  0,  15, 85, -1, -1, 10,
                                            90, 5,  0,  0,  40, 60, 45, 55, 40, 60, 0,  0,  0};
    const std::vector<const Figure*> figures = recordedFigures();
    const std::size_t figureCount = figures.size();
    // A row for each design and a column for each figure: figure f of design d is at d *
    // figureCount + f. The call gets no size with the pointer, so there must be room for all three
    // designs.
    std::vector<double> values(3 * figureCount);
    const std::string shelf = take(habcalc_shelf_json(numbers.data(), 3, nullptr, values.data()));
    EXPECT_TRUE(
        shelf.starts_with("{\"designs\":[{\"caption\":\"Grav 30 70, Temp 30 70, Rad 30 70, "
                          "Terra 0 0 0\",\"figures\":{\"habitable_percent\":\"8.58%\","
                          "\"average\":\"3.28\","))
        << shelf;
    EXPECT_NE(shelf.find("\"tenth_10\":\"92.53\"}}"), std::string::npos) << shelf;
    EXPECT_EQ(shelf.find("differences"), std::string::npos) << shelf;

    // The differences come from the unrounded figures: 8.5837 - 73.6364 = -65.0527 gives -65.05,
    // while 8.58 - 73.64 would give -65.06.
    const std::string compared =
        take(habcalc_shelf_json(numbers.data(), 3, kSample.data(), nullptr));
    EXPECT_NE(compared.find("\"differences\":{\"habitable_percent\":\"-65.05%\","),
              std::string::npos)
        << compared;
    EXPECT_NE(compared.find("\"differences\":{\"habitable_percent\":\"+0.00%\","),
              std::string::npos)
        << compared;

    // The figure's place in recordedFigures() is its column in values, as the call writes them in
    // that order.
    const auto marginal = static_cast<std::size_t>(
        std::find(figures.begin(), figures.end(), figureWithColumn("marginal_percent")) -
        figures.begin());
    std::vector<double> column;
    for (std::size_t design = 0; design < 3; ++design) {
        column.push_back(values[design * figureCount + marginal]);
    }
    // Receives the indices of the designs, the best first: here the second design, then the first,
    // then the third.
    std::vector<std::int32_t> order(3);
    habcalc_best_first(column.data(), 3, order.data());
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 0, 2}));
    // With no designs the pointers may all be null, and the list is empty.
    EXPECT_EQ(take(habcalc_shelf_json(nullptr, 0, nullptr, nullptr)), "{\"designs\":[]}");
}

}  // namespace
}  // namespace habcalc

#include "render/grid_map.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "model/input_numbers.h"
#include "model/planet_value.h"
#include "render/design.h"
#include "render/text_join.h"
#include "render/text_width.h"
#include "survey/grid.h"
#include "svg_inspection.h"

namespace habcalc {
namespace {

using testing::expectWellFormedXml;

constexpr int kCount = kGridLast - kGridFirst + 1;

std::string map(const InputNumbers& numbers, std::int16_t rad, std::string name = "name") {
    std::ostringstream out;
    writeGridMap(out, {std::move(name), numbers}, rad);
    return out.str();
}

// Planets as (Grav, Temp) on the grid, 1..99 each.
using Cell = std::pair<int, int>;

// The cells each titled rect covers, with its title.
struct TitledRun {
    std::vector<Cell> cells;
    std::string fill;
    std::string title;
};

std::vector<TitledRun> titledRuns(const std::string& document) {
    std::vector<TitledRun> runs;
    const std::regex rect(
        "<rect x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"1\" fill=\"([^\"]+)\">"
        "<title>([^<]*)</title></rect>");
    for (auto it = std::sregex_iterator(document.begin(), document.end(), rect);
         it != std::sregex_iterator(); ++it) {
        const int x = std::stoi((*it)[1]);
        const int y = std::stoi((*it)[2]);
        TitledRun run{{}, (*it)[4], (*it)[5]};
        for (int i = 0; i < std::stoi((*it)[3]); ++i) {
            run.cells.emplace_back(x + i + 1, kCount - y);
        }
        runs.push_back(run);
    }
    return runs;
}

// The title the map gives a run: its planets, then their values or "uninhabitable".
std::string expectedTitle(const HabitatProfile& profile, const std::vector<Cell>& cells,
                          std::int16_t rad) {
    std::string title = "Grav " + std::to_string(cells.front().first);
    if (cells.size() > 1) {
        title += '-';
        title += std::to_string(cells.back().first);
    }
    title +=
        ", Temp " + std::to_string(cells.front().second) + ", Rad " + std::to_string(rad) + ": ";
    std::vector<std::int16_t> values;
    for (const auto& [grav, temp] : cells) {
        values.push_back(
            profileValue(profile, untouchedPlanet({static_cast<std::int16_t>(grav),
                                                   static_cast<std::int16_t>(temp), rad})));
    }
    if (values.front() < 0) {
        return title + "uninhabitable";
    }
    title += values.size() > 1 ? "values " : "value ";
    for (std::size_t i = 0; i < values.size(); ++i) {
        title += (i > 0 ? ", " : "") + std::to_string(values[i]);
    }
    return title;
}

// A colour per band of ten values (100 with 90..99), and one apart for uninhabitable planets.
int colourGroup(std::int16_t value) {
    return value < 0 ? -1 : std::min(value / 10, 9);
}

const InputNumbers kDesigns[] = {
    {30, 70, 30, 70, 30, 70, 0, 0, 0},     // defaults
    {15, 85, -1, -1, 10, 90, 5, 0, 0},     // the shipped sample
    {0, 100, 0, 100, 0, 100, 0, 0, 0},     // widest
    {50, 51, 50, 51, 50, 51, -1, -1, -1},  // narrowest, terraforming off
    {30, 71, 25, 76, 47, 53, -1, 3, -1},   // odd widths, mixed amounts
    {-1, -1, -1, -1, -1, -1, 0, 0, 0},     // all immune
    {0, 1, 0, 1, 0, 1, 0, 0, 0},           // nothing habitable
};
const std::int16_t kRads[] = {1, 37, 50, 99};

// Every planet of the slice is in exactly one titled run, whose title gives its value as the
// planet value does, and whose colour is that of its value's band.
TEST(GridMap, TitlesEveryPlanetWithItsValue) {
    for (const InputNumbers& numbers : kDesigns) {
        const HabitatProfile profile = profileFromNumbers(numbers);
        for (const std::int16_t rad : kRads) {
            const std::string what =
                designCaption({{}, numbers}) + " at Rad " + std::to_string(rad);
            std::map<Cell, int> covered;
            std::map<int, std::set<std::string>> fillsOfGroup;
            for (const TitledRun& run : titledRuns(map(numbers, rad))) {
                ASSERT_EQ(run.title, expectedTitle(profile, run.cells, rad)) << what;
                for (const auto& [grav, temp] : run.cells) {
                    ++covered[{grav, temp}];
                    const auto planet = untouchedPlanet(
                        {static_cast<std::int16_t>(grav), static_cast<std::int16_t>(temp), rad});
                    fillsOfGroup[colourGroup(profileValue(profile, planet))].insert(run.fill);
                }
            }
            ASSERT_EQ(covered.size(), static_cast<std::size_t>(kCount * kCount)) << what;
            for (const auto& [cell, times] : covered) {
                ASSERT_EQ(times, 1)
                    << "planet " << cell.first << " " << cell.second << ", " << what;
            }
            std::set<std::string> fills;
            for (const auto& [group, groupFills] : fillsOfGroup) {
                ASSERT_EQ(groupFills.size(), 1U) << "colour group " << group << ", " << what;
                ASSERT_TRUE(fills.insert(*groupFills.begin()).second)
                    << "colour group " << group << " shares its colour, " << what;
            }
        }
    }
}

// The page draws the slice from mapSlice and mapLegend: the same colours as the document's runs,
// the same count and title.
TEST(GridMap, GivesThePageTheSameSlice) {
    const std::vector<MapBand> legend = mapLegend();
    ASSERT_EQ(legend.size(), 11U);
    EXPECT_EQ(legend.front().label, "0 - 9");
    EXPECT_EQ(legend[9].label, "90 - 100");
    EXPECT_EQ(legend.back().label, "uninhabitable");
    for (const InputNumbers& numbers : kDesigns) {
        const std::int16_t rad = 37;
        const MapSlice slice = mapSlice(profileFromNumbers(numbers), rad);
        ASSERT_EQ(slice.colours.size(), static_cast<std::size_t>(kCount * kCount));
        const std::string document = map(numbers, rad);
        std::size_t inside = 0;
        for (const TitledRun& run : titledRuns(document)) {
            for (const auto& [grav, temp] : run.cells) {
                const std::size_t at =
                    static_cast<std::size_t>((kCount - temp) * kCount + grav - 1);
                ASSERT_EQ(legend.at(slice.colours[at]).colour, run.fill)
                    << "planet " << grav << " " << temp << ", " << designCaption({{}, numbers});
                inside += slice.colours[at] + 1U < legend.size() ? 1U : 0U;
            }
        }
        EXPECT_EQ(static_cast<std::ptrdiff_t>(inside), slice.habitable);
        EXPECT_NE(document.find(joined({">", mapCountText(slice.habitable), "<"})),
                  std::string::npos);
        EXPECT_NE(document.find(joined({">", mapTitle(rad), "<"})), std::string::npos);
    }
}

TEST(GridMap, CountsThePlanetsInsideEveryRangeAndNamesTheSlice) {
    for (const InputNumbers& numbers : kDesigns) {
        const HabitatProfile profile = profileFromNumbers(numbers);
        int inside = 0;
        for (std::int16_t grav = 1; grav <= kCount; ++grav) {
            for (std::int16_t temp = 1; temp <= kCount; ++temp) {
                inside += profileValue(profile, untouchedPlanet({grav, temp, 50})) >= 0 ? 1 : 0;
            }
        }
        const std::string document = map(numbers, 50);
        const std::string count = std::to_string(inside) + " of 9801 planets in every range";
        EXPECT_NE(document.find(count), std::string::npos) << designCaption({{}, numbers});
        EXPECT_NE(document.find(">Planet values at Rad 50<"), std::string::npos);
    }
}

// A long name under the title is cut short to the map's width, keeping the numbers, with the
// whole caption as its tooltip.
TEST(GridMap, CutsALongNameToItsWidth) {
    const std::string document = map(kDesigns[1], 50, std::string(150, 'N') + " the end");
    const std::regex caption(
        "<text x=\"(\\d+)\" y=\"46\" text-anchor=\"middle\" "
        "font-size=\"13\">([^<]*)<title>([^<]*)</title></text>");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(document, found, caption)) << document.substr(0, 1000);
    const std::string shown = found[2];
    EXPECT_TRUE(shown.ends_with("\u2026: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0"))
        << shown;
    EXPECT_EQ(found[3],
              std::string(150, 'N') + " the end: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0");
    const double centre = std::stod(found[1]);
    EXPECT_LE(estimatedTextWidth(shown, 13), 2 * centre - 16) << shown;
}

TEST(GridMap, IsWellFormedAndEscapesItsCaption) {
    const std::string document = map(kDesigns[1], 50, "<b> & \"c\" \x80");
    EXPECT_NE(document.find(">&lt;b&gt; &amp; &quot;c&quot; \xEF\xBF\xBD: Grav 15 85, Temp immune"),
              std::string::npos);
    expectWellFormedXml(document, "the map");
}

}  // namespace
}  // namespace habcalc

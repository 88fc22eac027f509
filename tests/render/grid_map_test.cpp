/*
 * Draws slices of the planet grid as SVG text, then reads the text back with regular expressions
 * and compares it with values computed planet by planet from the profile. The helpers turn each
 * titled rect into the cells it covers, and each cell into a planet, a value and an expected
 * title. The GridMap tests use them on the map of one design, and on the colours and legend handed
 * to the page; the DifferenceMap tests use them on the map of a design against a baseline. The
 * patterns depend on the exact attribute order and spacing of the document.
 */
#include "render/grid_map.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "model/input_numbers.h"
#include "model/planet_value.h"
#include "render/text_join.h"
#include "render/text_width.h"
#include "survey/grid.h"
#include "svg_inspection.h"

namespace habcalc {
namespace {

using testing::attribute;
using testing::Element;
using testing::elements;
using testing::expectWellFormedXml;

// Cells along one side of a slice: 99, as both ends of the grid count, which makes 9801 planets in
// a slice.
constexpr int kCount = kGridLast - kGridFirst + 1;

// The numbers serve twice, once in the caption through the design and once in the profile behind
// the planets, so both always describe the same design.
std::string map(const InputNumbers& numbers, const MapSlice& slice, std::string name = "caption") {
    std::ostringstream out;
    writeSliceMap(out, {std::move(name), numbers},
                  slicePlanets(profileFromNumbers(numbers), slice));
    return out.str();
}

// The Grav x Temp map at `rad`, as the command line draws it when no slice is named.
std::string map(const InputNumbers& numbers, std::int16_t rad, std::string name = "caption") {
    // Naming MapSlice here selects the overload above.
    return map(numbers, MapSlice{kRad, rad}, std::move(name));
}

std::string differenceMap(const InputNumbers& numbers, const InputNumbers& baseline,
                          const MapSlice& slice, std::string name = "design",
                          std::string baselineName = "baseline") {
    std::ostringstream out;
    // The design comes before the baseline, both in the captions and in sliceDifference. Swapping
    // one pair alone would show gains as losses under the wrong names.
    writeDifferenceMap(
        out, {std::move(name), numbers}, {std::move(baselineName), baseline},
        sliceDifference(profileFromNumbers(numbers), profileFromNumbers(baseline), slice));
    return out.str();
}

// Planets as (across, upward) on the slice, 1..99 each.
using Cell = std::pair<int, int>;

// The cells each titled rect covers, with its title.
struct TitledRun {
    // Left to right along one row, so front and back are the ends of the run.
    std::vector<Cell> cells;
    std::string fill;
    // As it stands in the document, with any XML escapes left in place.
    std::string title;
};

std::vector<TitledRun> titledRuns(const std::string& document) {
    std::vector<TitledRun> runs;
    // Only rects one unit high with a title inside them match, so a rect without a title is passed
    // over. The groups are x, y, width, fill and title.
    const std::regex rect(
        "<rect x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"1\" fill=\"([^\"]+)\">"
        "<title>([^<]*)</title></rect>");
    // The iterator refers to both the document and the pattern, so neither may be a temporary.
    for (auto it = std::sregex_iterator(document.begin(), document.end(), rect);
         it != std::sregex_iterator(); ++it) {
        const int x = std::stoi((*it)[1]);
        const int y = std::stoi((*it)[2]);
        TitledRun run{{}, (*it)[4], (*it)[5]};
        for (int i = 0; i < std::stoi((*it)[3]); ++i) {
            // SVG counts x from 0 and y downward from the top, while cells count from 1 and
            // upward. The rect at x 0, y 0 starts at cell (1, 99), and one at y 98 lies in the
            // bottom row, 1.
            run.cells.emplace_back(x + i + 1, kCount - y);
        }
        runs.push_back(run);
    }
    return runs;
}

// A cell covered twice keeps the later fill, so the size of the result reveals planets left out
// but not planets drawn twice.
std::map<Cell, std::string> titledCells(const std::string& document) {
    std::map<Cell, std::string> titled;
    for (const TitledRun& run : titledRuns(document)) {
        for (const Cell& cell : run.cells) {
            titled[cell] = run.fill;
        }
    }
    return titled;
}

PlanetPoint planetOf(const MapSlice& slice, const Cell& cell) {
    return slicePlanet(slice, static_cast<std::int16_t>(cell.first),
                       static_cast<std::int16_t>(cell.second));
}

// A value below zero means the planet is uninhabitable; zero is still a habitable value.
std::int16_t valueOf(const HabitatProfile& profile, const MapSlice& slice, const Cell& cell) {
    return profileValue(profile, untouchedPlanet(planetOf(slice, cell)));
}

// A run's planets in the order of the dimensions: "Grav 12-14, Temp 34, Rad 50".
std::string planetsOf(const MapSlice& slice, const std::vector<Cell>& cells) {
    // Needs at least one cell, as the front and back of an empty run are undefined.
    const PlanetPoint first = planetOf(slice, cells.front());
    const PlanetPoint last = planetOf(slice, cells.back());
    std::string text;
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        text += joined({d == 0 ? "" : ", ", kDimensionNames[d], " ", std::to_string(first[d])});
        // Only the dimension drawn across can differ between the ends of a run, so at most one of
        // the three is written as a span. A run of one planet has none.
        if (last[d] != first[d]) {
            text += joined({"-", std::to_string(last[d])});
        }
    }
    return text;
}

// The title the map gives a run: its planets, then their values or "uninhabitable".
std::string expectedTitle(const HabitatProfile& profile, const MapSlice& slice,
                          const std::vector<Cell>& cells) {
    std::string title = joined({planetsOf(slice, cells), ": "});
    std::vector<std::int16_t> values;
    for (const Cell& cell : cells) {
        values.push_back(valueOf(profile, slice, cell));
    }
    // The first planet speaks for the whole run. A run mixing habitable and uninhabitable planets
    // is caught by the colour checks instead, since its single fill would then belong to two
    // groups.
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
    // The sign is tested first because integer division rounds toward zero: -5 / 10 is 0 and would
    // land in the lowest band. The cap puts 100, whose quotient is 10, into band 9 with 90 to 99.
    return value < 0 ? -1 : std::min(value / 10, 9);
}

// Several tests take the second entry by its index and spell out its numbers in the expected
// captions, so keep it in that place when adding designs.
const InputNumbers kDesigns[] = {
    {30, 70, 30, 70, 30, 70, 0, 0, 0},     // defaults
    {15, 85, -1, -1, 10, 90, 5, 0, 0},     // the shipped sample
    {0, 100, 0, 100, 0, 100, 0, 0, 0},     // widest
    {50, 51, 50, 51, 50, 51, -1, -1, -1},  // narrowest, terraforming off
    {30, 71, 25, 76, 47, 53, -1, 3, -1},   // odd widths, mixed amounts
    {-1, -1, -1, -1, -1, -1, 0, 0, 0},     // all immune
    {0, 1, 0, 1, 0, 1, 0, 0, 0},           // nothing habitable
};

// The slices the tests draw: the Rad slice of the page at four values, and the other two at the
// edge of the grid and in its middle.
std::vector<MapSlice> testedSlices() {
    // Eight slices in all, four of Rad and two each of Grav and Temp, and each is drawn for every
    // design in the list.
    std::vector<MapSlice> slices;
    for (const std::int16_t rad : std::array<std::int16_t, 4>{1, 37, 50, 99}) {
        slices.push_back({kRad, rad});
    }
    for (const Dimension fixed : {kGrav, kTemp}) {
        for (const std::int16_t value : std::array<std::int16_t, 2>{1, 50}) {
            slices.push_back({fixed, value});
        }
    }
    return slices;
}

std::string sliceText(const MapSlice& slice) {
    return std::string(kDimensionNames[slice.fixed]) + " " + std::to_string(slice.value);
}

// Every planet of the slice is in exactly one titled run, whose title gives its value as the
// planet value does, and whose colour is that of its value's band.
TEST(GridMap, TitlesEveryPlanetWithItsValue) {
    for (const InputNumbers& numbers : kDesigns) {
        const HabitatProfile profile = profileFromNumbers(numbers);
        for (const MapSlice& slice : testedSlices()) {
            const std::string what = designCaption({{}, numbers}) + " at " + sliceText(slice);
            // Counts how often each planet is drawn. Having 9801 distinct cells shows that none is
            // left out, and a count of 1 for each shows that no two runs overlap.
            std::map<Cell, int> covered;
            // Gathers the fills seen for each band, so that the colours are compared with one
            // another and no particular colour is written into the test.
            std::map<int, std::set<std::string>> fillsOfGroup;
            for (const TitledRun& run : titledRuns(map(numbers, slice))) {
                ASSERT_EQ(run.title, expectedTitle(profile, slice, run.cells)) << what;
                for (const Cell& cell : run.cells) {
                    ++covered[cell];
                    fillsOfGroup[colourGroup(valueOf(profile, slice, cell))].insert(run.fill);
                }
            }
            ASSERT_EQ(covered.size(), static_cast<std::size_t>(kCount * kCount)) << what;
            for (const auto& [cell, times] : covered) {
                ASSERT_EQ(times, 1)
                    << "planet " << cell.first << " " << cell.second << ", " << what;
            }
            // Together the two checks make bands and colours match one to one: a band has a single
            // fill, and inserting a fill that another band already used fails.
            std::set<std::string> fills;
            for (const auto& [group, groupFills] : fillsOfGroup) {
                ASSERT_EQ(groupFills.size(), 1U) << "colour group " << group << ", " << what;
                ASSERT_TRUE(fills.insert(*groupFills.begin()).second)
                    << "colour group " << group << " shares its colour, " << what;
            }
        }
    }
}

// The page draws a slice from mapColours and mapLegend: the same colours as the document's
// runs, the same count and title.
TEST(GridMap, GivesThePageTheSameSlice) {
    const std::vector<MapBand> legend = mapLegend();
    // Ten bands of values and the entry for uninhabitable planets, which comes last.
    ASSERT_EQ(legend.size(), 11U);
    EXPECT_EQ(legend.front().label, "0 - 9");
    EXPECT_EQ(legend[9].label, "90 - 100");
    EXPECT_EQ(legend.back().label, "uninhabitable");
    for (const InputNumbers& numbers : kDesigns) {
        for (const MapSlice& slice : {MapSlice{kRad, 37}, MapSlice{kTemp, 50}}) {
            const SlicePlanets planets = slicePlanets(profileFromNumbers(numbers), slice);
            const std::vector<std::uint8_t> colours = mapColours(planets.values);
            ASSERT_EQ(colours.size(), static_cast<std::size_t>(kCount * kCount));
            const std::string document = map(numbers, slice);
            std::size_t inside = 0;
            for (const TitledRun& run : titledRuns(document)) {
                for (const auto& [across, upward] : run.cells) {
                    // The colours run row by row from the top left. Cell (1, 99) gives index 0,
                    // cell (99, 99) gives 98, and cell (99, 1) gives 98 * 99 + 98 = 9800, the last
                    // one.
                    const auto at =
                        static_cast<std::size_t>((kCount - upward) * kCount + across - 1);
                    // Each colour is an index into the legend, and at() throws if one lies beyond
                    // its end.
                    ASSERT_EQ(legend.at(colours[at]).colour, run.fill)
                        << "planet " << across << " " << upward << ", "
                        << designCaption({{}, numbers}) << " at " << sliceText(slice);
                    // Any index but the last of the legend stands for a habitable planet: 9 + 1 is
                    // below 11 and counts, 10 + 1 is not and adds nothing.
                    inside += colours[at] + 1U < legend.size() ? 1U : 0U;
                }
            }
            EXPECT_EQ(static_cast<std::int32_t>(inside), planets.insideEveryRange);
            // The angle brackets demand that the text fills its element from end to end, so a
            // longer number ending in the same digits does not match.
            EXPECT_NE(document.find(joined({">", mapCountText(planets.insideEveryRange), "<"})),
                      std::string::npos);
            EXPECT_NE(document.find(joined({">", mapTitle(slice), "<"})), std::string::npos);
        }
    }
}

TEST(GridMap, CountsThePlanetsInsideEveryRangeAndNamesTheSlice) {
    for (const InputNumbers& numbers : kDesigns) {
        const HabitatProfile profile = profileFromNumbers(numbers);
        int inside = 0;
        for (std::int16_t grav = 1; grav <= kCount; ++grav) {
            for (std::int16_t temp = 1; temp <= kCount; ++temp) {
                // The fixed 50 must agree with the Rad passed to map below, or the count would
                // belong to another slice.
                inside += profileValue(profile, untouchedPlanet({grav, temp, 50})) >= 0 ? 1 : 0;
            }
        }
        const std::string document = map(numbers, 50);
        const std::string count = std::to_string(inside) + " of 9801 planets in every range";
        EXPECT_NE(document.find(count), std::string::npos) << designCaption({{}, numbers});
        EXPECT_NE(document.find(">Planet values at Rad 50<"), std::string::npos);
    }
}

// Each slice names itself in its title and its two dimensions on its axes.
TEST(GridMap, NamesTheSliceAndItsAxes) {
    const struct {
        MapSlice slice;
        const char* title;
        const char* across;
        const char* upward;
    } rows[] = {
        {{kRad, 50}, "Planet values at Rad 50", "Grav", "Temp"},
        {{kTemp, 7}, "Planet values at Temp 7", "Grav", "Rad"},
        {{kGrav, 99}, "Planet values at Grav 99", "Temp", "Rad"},
    };
    for (const auto& row : rows) {
        const std::vector<Element> texts = elements(map(kDesigns[1], row.slice), "text");
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts.front().text, row.title);
        // The label of the upward axis is recognised by its quarter turn. The label of the other
        // axis is taken as the text just before it, so this depends on the order in which the
        // document writes the two.
        const auto upward = std::find_if(texts.begin(), texts.end(), [](const Element& text) {
            return attribute(text.tag, "transform").starts_with("rotate(-90");
        });
        ASSERT_NE(upward, texts.end()) << row.title;
        EXPECT_EQ(upward->text, row.upward) << row.title;
        EXPECT_EQ(std::prev(upward)->text, row.across) << row.title;
    }
}

// A long name under the title is cut short to the map's width, keeping the numbers, with the
// whole caption as its tooltip.
TEST(GridMap, CutsALongNameToItsWidth) {
    const std::string document = map(kDesigns[1], 50, std::string(150, 'N') + " the end");
    // The groups are the middle of the line, the caption as shown and the tooltip nested in the
    // same text element.
    const std::regex caption(
        "<text x=\"(\\d+)\" y=\"46\" text-anchor=\"middle\" "
        "font-size=\"13\">([^<]*)<title>([^<]*)</title></text>");
    // The match points into the document instead of copying it, so the document has to outlive it.
    std::smatch found;
    ASSERT_TRUE(std::regex_search(document, found, caption)) << document.substr(0, 1000);
    const std::string shown = found[2];
    EXPECT_TRUE(shown.ends_with("\u2026: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0"))
        << shown;
    EXPECT_EQ(found[3],
              std::string(150, 'N') + " the end: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0");
    // The caption is centred, so twice its x is the width of the whole map; the text has to stay
    // 16 short of that.
    const double centre = std::stod(found[1]);
    EXPECT_LE(estimatedTextWidth(shown, 13), 2 * centre - 16) << shown;
}

TEST(GridMap, IsWellFormedAndEscapesItsCaption) {
    // The byte 80 cannot begin a UTF-8 character, and the map must write the replacement
    // character, bytes EF BF BD, in its place. The other characters are those that XML needs
    // escaped.
    const std::string document = map(kDesigns[1], 50, "<b> & \"c\" \x80");
    EXPECT_NE(document.find(">&lt;b&gt; &amp; &quot;c&quot; \xEF\xBF\xBD: Grav 15 85, Temp immune"),
              std::string::npos);
    expectWellFormedXml(document, "the map");
}

// Design and baseline pairs that gain, lose, score better and worse, and stay as they were.
const std::pair<InputNumbers, InputNumbers> kComparisons[] = {
    {{10, 90, 15, 85, 10, 90, 5, 5, 5}, {40, 60, 45, 55, 40, 60, 0, 0, 0}},  // wide against narrow
    {{40, 60, 45, 55, 40, 60, 0, 0, 0}, {10, 90, 15, 85, 10, 90, 5, 5, 5}},  // and back
    {{30, 71, 25, 76, 47, 53, -1, 3, -1}, {30, 70, 30, 70, 30, 70, 0, 0, 0}},  // shifted ranges
    {{15, 85, -1, -1, 10, 90, 5, 0, 0}, {15, 85, -1, -1, 10, 90, 5, 0, 0}},    // the same design
};

// Every planet of a difference map has the colour of its change, each change its own colour,
// and the legend counts the planets of each change.
TEST(DifferenceMap, ColoursEachPlanetByItsChangeAndCountsThem) {
    for (const auto& [numbers, baselineNumbers] : kComparisons) {
        const HabitatProfile profile = profileFromNumbers(numbers);
        const HabitatProfile baseline = profileFromNumbers(baselineNumbers);
        for (const MapSlice& slice : {MapSlice{kRad, 50}, MapSlice{kTemp, 20}}) {
            const std::string what = designCaption({{}, numbers}) + " against " +
                                     designCaption({{}, baselineNumbers}) + " at " +
                                     sliceText(slice);
            const std::string document = differenceMap(numbers, baselineNumbers, slice);
            std::map<PlanetChange, std::set<std::string>> fills;
            const std::map<Cell, std::string> titled = titledCells(document);
            // Needed before the colours are compared, as a planet without a titled rect would
            // otherwise go unchecked.
            ASSERT_EQ(titled.size(), static_cast<std::size_t>(kCount * kCount)) << what;
            for (const auto& [cell, fill] : titled) {
                // The design's value goes first and the baseline's second, which decides between
                // gained and lost.
                fills[planetChange(valueOf(profile, slice, cell), valueOf(baseline, slice, cell))]
                    .insert(fill);
            }
            std::set<std::string> distinct;
            for (const auto& [change, changeFills] : fills) {
                ASSERT_EQ(changeFills.size(), 1u) << what;
                ASSERT_TRUE(distinct.insert(*changeFills.begin()).second) << what;
            }
            const PlanetChangeCounts counts = sliceDifference(profile, baseline, slice).counts;
            // All six entries are looked up for every pair, so a change that no planet has must
            // still appear with a count of 0, as gained does when a design is compared with
            // itself.
            for (const auto& [label, change] :
                 {std::pair{"gained: ", PlanetChange::kGained},
                  {"lost: ", PlanetChange::kLost},
                  {"better: ", PlanetChange::kBetter},
                  {"worse: ", PlanetChange::kWorse},
                  {"the same: ", PlanetChange::kSame},
                  {"uninhabitable in both: ", PlanetChange::kUninhabitableInBoth}}) {
                const std::string legend = joined(
                    {">", label, std::to_string(counts[static_cast<std::size_t>(change)]), "<"});
                EXPECT_NE(document.find(legend), std::string::npos) << legend << ", " << what;
            }
        }
    }
}

TEST(DifferenceMap, TitlesARunWithItsChangeAndTheValuesInBoth) {
    const std::string document =
        differenceMap(kComparisons[0].first, kComparisons[0].second, {kRad, 50});
    // The design's Grav range starts at 10 and its terraforming reaches 5 further, so Grav 5 is
    // the first habitable planet and the run ends at 4. The baseline's range starts only at 40.
    EXPECT_NE(document.find("<title>Grav 1-4, Temp 50, Rad 50: uninhabitable in both</title>"),
              std::string::npos);
    // Every range of both designs is centred on 50, such as 15 to 85 against 45 to 55 for Temp.
    EXPECT_NE(document.find("<title>Grav 50, Temp 50, Rad 50: the same, value 100 against "
                            "100</title>"),
              std::string::npos)
        << "the centre scores 100 in both";
    EXPECT_NE(document.find(": gained, values "), std::string::npos);
    EXPECT_NE(document.find(" against uninhabitable</title>"), std::string::npos)
        << "a run uninhabitable in the baseline says so once";
    EXPECT_NE(document.find(": better, values "), std::string::npos);
}

TEST(DifferenceMap, IsWellFormedAndEscapesBothCaptions) {
    // The same numbers on both sides leave the names as the only difference between the two
    // captions, and each name needs escaping.
    const std::string document =
        differenceMap(kDesigns[1], kDesigns[1], {kGrav, 50}, "<a>", "b & \"c\"");
    EXPECT_NE(document.find(">&lt;a&gt;: Grav 15 85"), std::string::npos);
    EXPECT_NE(document.find(">against the baseline b &amp; &quot;c&quot;: Grav 15 85"),
              std::string::npos);
    EXPECT_NE(document.find(">Planets gained and lost at Grav 50<"), std::string::npos);
    expectWellFormedXml(document, "the difference map");
}

}  // namespace
}  // namespace habcalc

/*
 * Checks the text that explains one planet: the sentences about its value for a design, and the
 * line with its weight in the grid. Both tests compare whole strings, the second through a string
 * stream because that function prints its line.
 */
#include "render/planet_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/input_numbers.h"

namespace habcalc {
namespace {

// A planet's value in words says whether it is habitable and, outside a range, which ranges,
// how far outside, and at what cost.
TEST(PlanetReport, SaysInWordsWhyAPlanetHasItsValue) {
    // The nine numbers are three pairs of bounds and three terraforming amounts; the pair -1 -1 is
    // immune and adds no cost. In the third case Grav is 90 - 70 = 20 out, Temp 30 - 10 = 20 and
    // Rad 75 - 70 = 5, raised to 15, which sums to 55. In the fourth, terraforming moves 90 to 85,
    // which is 15 above the bound.
    const struct {
        InputNumbers numbers;
        PlanetPoint planet;
        const char* words;
    } cases[] = {
        {{30, 70, 30, 70, 30, 70, 0, 0, 0},
         {50, 50, 50},
         "Value 100 of 100: habitable, inside every range."},
        {{30, 70, 30, 70, 30, 70, -1, -1, -1},
         {90, 50, 50},
         "Value -20: uninhabitable, outside Grav 30 to 70 by 20 (at 90). Each range a planet lies "
         "outside costs it how far outside it is, at least 15, and its value is minus the sum."},
        {{30, 70, 30, 70, 30, 70, -1, -1, -1},
         {90, 10, 75},
         "Value -55: uninhabitable, outside Grav 30 to 70 by 20 (at 90), Temp 30 to 70 by 20 (at "
         "10) and Rad 30 to 70 by 5, counted as 15 (at 75). Each range a planet lies outside costs "
         "it how far outside it is, at least 15, and its value is minus the sum."},
        {{30, 70, -1, -1, 30, 70, 5, 0, 0},
         {90, 50, 50},
         "Value -15: uninhabitable, outside Grav 30 to 70 by 15 (at 90, after terraforming by up "
         "to 5). Each range a planet lies outside costs it how far outside it is, at least 15, and "
         "its value is minus the sum."},
        {{30, 70, 30, 70, 30, 70, -1, -1, -1},
         {30, 30, 30},
         "Value 0 of 100: inside every range but scored 0, so it counts as uninhabitable."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(planetValueInWords(profileFromNumbers(c.numbers), untouchedPlanet(c.planet)),
                  c.words);
    }
}

// A factor of 0 makes the whole weight 0, as at Grav 0. Near an edge the factor shrinks: Temp 9
// gives 9 and Grav 99 gives 1.
TEST(PlanetWeight, IsTheProductOfItsValuesWeights) {
    const struct {
        PlanetPoint point;
        const char* line;
    } rows[] = {
        {{50, 50, 50}, "Weight: 100 (Grav 10 x Temp 10 x Rad 1) of the grid's 80190000\n"},
        {{10, 9, 1}, "Weight: 90 (Grav 10 x Temp 9 x Rad 1) of the grid's 80190000\n"},
        {{99, 1, 99}, "Weight: 1 (Grav 1 x Temp 1 x Rad 1) of the grid's 80190000\n"},
        {{0, 50, 100}, "Weight: 0 (Grav 0 x Temp 10 x Rad 0) of the grid's 80190000\n"},
    };
    for (const auto& row : rows) {
        std::ostringstream out;
        printPlanetWeight(out, row.point);
        EXPECT_EQ(out.str(), row.line);
    }
}

}  // namespace
}  // namespace habcalc

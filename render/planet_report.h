#pragma once

#include <ostream>
#include <string>

#include "model/habitat_profile.h"
#include "model/planet_value.h"

namespace habcalc {

// Explains one planet's value against `profile`: the planet and the terraforming amounts, then
// per dimension its range, centre, distance, half-width, whether it is inside, its score or
// penalty and the factor after it, then the sum of squares, the root X and the value.
void printPlanetExplanation(std::ostream& out, const HabitatProfile& profile,
                            const PlanetSample& sample);

// One planet's value in a player's words, one line: "Value 57 of 100: habitable, inside every
// range."; for a planet outside a range, how far outside which range it lies and what that costs:
// "Value -20: uninhabitable, outside Grav 30 to 70 by 20 (at 90). ..." Allocates.
std::string planetValueInWords(const HabitatProfile& profile, const PlanetSample& sample);

// How common the planet is, on one line: its weight in the survey, the product of its values'
// weights, out of the grid's: "Weight: 90 (Grav 10 x Temp 9 x Rad 1) of the grid's 80190000".
// A value off the grid (0 or 100) weighs 0. Not part of the explanation above, so that --planet
// prints what it always has; a viewer that explains a planet of a map shows both.
void printPlanetWeight(std::ostream& out, const PlanetPoint& point);

}  // namespace habcalc

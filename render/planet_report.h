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

}  // namespace habcalc

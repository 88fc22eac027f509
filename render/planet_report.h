#pragma once

#include <ostream>

#include "model/habitat_profile.h"
#include "model/planet_value.h"

namespace habcalc {

// Explains one planet's value against `profile`: the planet and the terraforming amounts, then
// per dimension its range, centre, distance, half-width, whether it is inside, its score or
// penalty and the factor after it, then the sum of squares, the root X and the value.
void printPlanetExplanation(std::ostream& out, const HabitatProfile& profile,
                            const PlanetSample& sample);

}  // namespace habcalc

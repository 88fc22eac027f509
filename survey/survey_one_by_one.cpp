/*
 * Values every planet of the Grav, Temp and Rad grid one at a time and adds its weight to its
 * value's bucket.
 */
#include "model/planet_value.h"
#include "survey/survey.h"

namespace habcalc {

HabHistogram surveyOneByOne(const HabitatProfile& profile) {
    HabHistogram histogram{};
    for (std::int16_t rad = kGridFirst; rad <= kGridLast; ++rad) {
        for (std::int16_t temp = kGridFirst; temp <= kGridLast; ++temp) {
            for (std::int16_t grav = kGridFirst; grav <= kGridLast; ++grav) {
                const PlanetSample sample = untouchedPlanet({grav, temp, rad});
                // Rad adds no weight factor, so each Rad value counts alike.
                histogram[bucketOf(profileValue(profile, sample))] +=
                    frequencyWeight(grav) * frequencyWeight(temp);
            }
        }
    }
    return histogram;
}

}  // namespace habcalc

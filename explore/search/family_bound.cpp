/*
 * Bounds a family by scoring its Grav and Temp envelopes against each unbeaten Rad option and
 * keeping the highest score.
 */
#include "explore/search/family_bound.h"

#include <algorithm>

#include "explore/search/level_survey.h"

namespace habcalc {

std::int64_t FamilyBounder::boundOf(const SearchSpace& space, const FamilyReach& reach) {
    if (started_ != std::array{reach.grav, reach.temp}) {
        scorer_.start(levelPairs(*reach.grav, *reach.temp), !reach.single);
        started_ = {reach.grav, reach.temp};
    }
    std::int64_t bound = -1;
    // The count must be at least 1, since the list for n options is stored at n - 1.
    for (const std::uint32_t rad : space.rad.unbeaten[reach.radCount - 1]) {
        bound = std::max(bound, scorer_.score(reach.single ? space.options[kRad][rad].weights
                                                           : space.rad.rounded[rad]));
    }
    return bound;
}

}  // namespace habcalc

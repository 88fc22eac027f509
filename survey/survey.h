#pragma once

#include "model/habitat_profile.h"
#include "survey/grid.h"
#include "survey/histogram.h"

namespace habcalc {

// The histogram of the grid: the same as `surveyOneByOne` for every profile, with far less work.
// A dimension's outcome depends only on its own value, and values that score alike (same squared
// score, same factor step) form one class whose weight is the sum of theirs; so each combination
// of classes is scored once, weighted by the product of the class weights, and the weight of all
// planets outside some range goes to counter 0 in one sum. `profile` as `rangeFromPair` builds
// its ranges. Allocates nothing.
HabHistogram surveyHistogram(const HabitatProfile& profile);

// Scores every planet of the grid one by one (current and base values equal) and adds its
// weight, frequencyWeight(Grav) x frequencyWeight(Temp), to its bucket. The reference survey:
// plain, and slow. Allocates nothing.
HabHistogram surveyOneByOne(const HabitatProfile& profile);

}  // namespace habcalc

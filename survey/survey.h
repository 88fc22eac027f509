#pragma once

#include <span>
#include <vector>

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

// One dimension of a profile: its range (as `rangeFromPair` builds it) and its terraforming amount.
struct DimensionSetting {
    ToleranceRange range;
    std::int16_t amount;
};

// The histograms of `profile` with dimension `varied` set to each of `settings` in turn, in their
// order: each the same as surveyHistogram gives for that profile. Classes of the varied dimension
// that score alike, in one setting or across several, are scored against the other two dimensions
// once, so the designs of a sweep of one number, or the changes of one dimension, cost little more
// than one survey. Allocates the result.
std::vector<HabHistogram> surveyVariants(const HabitatProfile& profile, Dimension varied,
                                         std::span<const DimensionSetting> settings);

// Scores every planet of the grid one by one (current and base values equal) and adds its
// weight, frequencyWeight(Grav) x frequencyWeight(Temp), to its bucket. The reference survey:
// plain, and slow. Allocates nothing.
HabHistogram surveyOneByOne(const HabitatProfile& profile);

}  // namespace habcalc

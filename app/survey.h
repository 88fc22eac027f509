#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "habitat_profile.h"

namespace habcalc {

// The grid: every Grav, Temp and Rad value from 1 to 99.
inline constexpr std::int16_t kGridFirst = 1;
inline constexpr std::int16_t kGridLast = 99;

// Weights of 1..99 add up to 900 per weighted dimension; Rad counts each value once:
// 900 x 900 x 99.
inline constexpr std::int32_t kSurveyWeight = 80190000;
inline constexpr std::int32_t kPercentWeight = kSurveyWeight / 100;
inline constexpr std::int32_t kTenthWeight = kSurveyWeight / 10;

inline constexpr std::size_t kHistogramSize = 101;

// Counter p holds the total weight of the planets whose value is p; negative values count as
// 0. The counters add up to kSurveyWeight, which 32 bits hold with room to spare.
using HabHistogram = std::array<std::int32_t, kHistogramSize>;

// How often a Grav or Temp value occurs: rising from the edges of the scale, flat in between.
constexpr std::int32_t frequencyWeight(std::int32_t x) {
    if (x < 1 || x > 99) {
        return 0;
    }
    if (x < 10) {
        return x;
    }
    if (x > 90) {
        return 100 - x;
    }
    return 10;
}

// The histogram bucket of a planet value.
constexpr std::size_t bucketOf(std::int16_t value) {
    return value < 0 ? 0 : static_cast<std::size_t>(value);
}

// The histogram of the grid: the same as `surveyOneByOne` for every profile, with far less work.
// A dimension's outcome depends only on its own value, and values that score alike (same squared
// score, same factor step) form one class whose weight is the sum of theirs; so each combination
// of classes is scored once, weighted by the product of the class weights, and the weight of all
// planets outside some range goes to counter 0 in one sum. Allocates nothing.
HabHistogram surveyHistogram(const HabitatProfile& profile);

// Scores every planet of the grid one by one (current and base values equal) and adds its
// weight, frequencyWeight(Grav) x frequencyWeight(Temp), to its bucket. The reference survey:
// plain, and slow. Allocates nothing.
HabHistogram surveyOneByOne(const HabitatProfile& profile);

}  // namespace habcalc

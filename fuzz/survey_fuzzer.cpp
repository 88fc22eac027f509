// Takes nine numbers straight from the bytes (two bytes each, missing ones 0), builds the profile
// they describe and surveys it, and stops on any broken promise: a range off the scale, a
// histogram that does not add up to the grid, or summary figures off their scales. Slower than
// the readers by nature: a whole survey per input. (That the survey equals the one-by-one
// reference is checked by the slow tests: the reference takes a second per profile here.)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "fuzz_promise.h"
#include "model/input_numbers.h"
#include "summary/survey_summary.h"
#include "survey/grid.h"
#include "survey/survey.h"

namespace {

using namespace habcalc;

bool onScale(double figure) {
    return figure >= 0.0 && figure <= 100.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputNumbers numbers{};
    std::memcpy(numbers.data(), data, std::min(size, sizeof numbers));
    const HabitatProfile profile = profileFromNumbers(numbers);
    for (const ToleranceRange& range : profile.ranges) {
        require(isImmune(range) ||
                (range.low >= 0 && range.low <= range.high && range.high <= kScaleMax));
    }

    const HabHistogram histogram = surveyHistogram(profile);
    require(std::accumulate(histogram.begin(), histogram.end(), std::int64_t{0}) == kSurveyWeight);

    const SurveySummary summary = summarize(histogram);
    require(onScale(summary.habitableShare) && onScale(summary.average));
    require(summary.habitableWeight == 0 ? std::isnan(summary.averageHabitable)
                                         : onScale(summary.averageHabitable));
    for (const double share : summary.bandShares) {
        require(onScale(share));
    }
    for (const double average : summary.decileAverages) {
        require(onScale(average));
    }
    return 0;
}

// Feeds arbitrary bytes to the input reader as the contents of an input file, builds the profile,
// echoes it and surveys it, and stops on any broken promise: more than nine numbers, a failure
// without cause, a range outside 0..100, or a histogram that does not add up to the grid.
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <sstream>
#include <string>

#include "app/input_file.h"
#include "model/input_numbers.h"
#include "survey/survey.h"

namespace {

using habcalc::ToleranceRange;

bool wellBuilt(const ToleranceRange& range) {
    if (habcalc::isImmune(range)) {
        return range.low == -1 && range.high == -1;
    }
    return range.low <= range.high && range.high <= habcalc::kScaleMax;
}

void require(bool promise) {
    if (!promise) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const habcalc::InputRead read =
        habcalc::readInputNumbers(in, habcalc::startingNumbers(habcalc::kDefaultProfile));
    require(read.readCount <= habcalc::kInputNumberCount);
    require((read.failure == habcalc::ReadFailure::kNone) ==
            (read.readCount == habcalc::kInputNumberCount));

    const habcalc::HabitatProfile profile = habcalc::profileFromNumbers(read.numbers);
    for (const ToleranceRange& range : profile.ranges) {
        require(wellBuilt(range));
    }
    std::ostringstream sink;
    habcalc::echoInputNumbers(sink, read.numbers);
    habcalc::echoProfile(sink, profile);
    habcalc::reportReadFailure(sink, "input.txt", read);

    const habcalc::HabHistogram histogram = habcalc::surveyHistogram(profile);
    require(std::accumulate(histogram.begin(), histogram.end(), std::int64_t{0}) ==
            habcalc::kSurveyWeight);
    return 0;
}

/*
 * Expands a range into values, copies the design once per value with that one number replaced, and
 * surveys the copies together, as surveyDesigns requires them to differ in a single dimension.
 */
#include "render/design_sweep.h"

#include "render/design_change.h"
#include "survey/survey.h"

namespace habcalc {

std::vector<std::int16_t> sweepValues(const SweepRange& range) {
    std::vector<std::int16_t> values;
    if (range.step < 1) {
        return values;
    }
    const std::int32_t direction = range.to < range.from ? -1 : 1;
    const std::int32_t step = direction * range.step;
    // Multiplying by the direction lets one test serve both ways: 10 to 3 by 3 gives 10, 7, 4 and
    // stops at 1. The 32-bit counter can step past the 16-bit limits without wrapping.
    for (std::int32_t value = range.from; direction * (range.to - value) >= 0; value += step) {
        values.push_back(static_cast<std::int16_t>(value));
    }
    return values;
}

std::vector<SurveyedDesign> surveySweep(const Design& design, const SweepRange& range) {
    std::vector<Design> swept;
    for (const std::int16_t value : sweepValues(range)) {
        swept.push_back(design);
        swept.back().numbers[range.number] = value;
    }
    return surveyDesigns(design, dimensionOfNumber(range.number), std::move(swept));
}

}  // namespace habcalc

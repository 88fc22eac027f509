/*
 * Turns a range into its list of values, then surveys a copy of the design for each value, in
 * parts the runner may run at the same time.
 */
#include "explore/design_sweep.h"

#include <algorithm>

#include "explore/design_change.h"

namespace habcalc {
namespace {

// Part `part` of `count` nearly equal parts of `size` things: its first and one past its last.
std::pair<std::size_t, std::size_t> partOf(std::size_t size, std::size_t count, std::size_t part) {
    // Multiplying before dividing makes each part begin where the one before it ends: 10 things in
    // 3 parts give 0-3, 3-6 and 6-10.
    return {size * part / count, size * (part + 1) / count};
}

}  // namespace

std::vector<std::int16_t> sweepValues(const SweepRange& range) {
    std::vector<std::int16_t> values;
    if (range.step < 1) {
        return values;
    }
    const std::int32_t direction = range.to < range.from ? -1 : 1;
    const std::int32_t step = direction * range.step;
    // Counting in 32 bits lets the value pass the 16-bit limits and end the loop. From 10 to 3 by
    // 3 gives 10, 7, 4; at 1 the test is -2 and stops it.
    for (std::int32_t value = range.from; direction * (range.to - value) >= 0; value += step) {
        values.push_back(static_cast<std::int16_t>(value));
    }
    return values;
}

std::vector<SweepRow> surveySweep(const Design& design, const SweepRange& range,
                                  const TaskRunner& runner) {
    const std::vector<std::int16_t> values = sweepValues(range);
    std::vector<SweepRow> rows(values.size());
    // The inner max keeps the clamp's upper bound at 1 or more when there are no values.
    const std::size_t parts =
        std::clamp<std::size_t>(runner.width, 1, std::max<std::size_t>(values.size(), 1));
    runTasks(runner, parts, [&](std::size_t part) {
        const auto [first, last] = partOf(values.size(), parts, part);
        std::vector<Design> swept;
        for (std::size_t i = first; i < last; ++i) {
            swept.push_back(design);
            swept.back().numbers[range.number] = values[i];
        }
        std::vector<SurveyedDesign> surveyed =
            surveyChangedDesigns(design, dimensionOfNumber(range.number), std::move(swept));
        // Parts write to separate rows of a vector already at full size, so they need no lock.
        for (std::size_t i = first; i < last; ++i) {
            rows[i] = {values[i], std::move(surveyed[i - first])};
        }
    });
    return rows;
}

}  // namespace habcalc

/*
 * Condenses a histogram of weights into shares, averages and deciles. summarize drives the rest:
 * it takes the habitable weight from counter 0, shares one value sum between two averages, then
 * adds up the bands and pours the counters into deciles.
 */
#include "summary/survey_summary.h"

#include <limits>

namespace habcalc {
namespace {

// An average over no weight at all is not a number; said outright rather than left to 0 / 0.
double averageOver(double sum, std::int32_t weight) {
    return weight == 0 ? std::numeric_limits<double>::quiet_NaN() : sum / weight;
}

std::int32_t bandWeight(const HabHistogram& histogram, const Band& band) {
    std::int32_t weight = 0;
    for (std::size_t value = band.first; value <= band.last; ++value) {
        weight += histogram[value];
    }
    return weight;
}

}  // namespace

double shareInPercent(std::int32_t counter) {
    // Dividing by the weight of one percent gives percent directly: 400950 / 801900 = 0.5.
    return static_cast<double>(counter) / kPercentWeight;
}

double valueSum(const HabHistogram& histogram) {
    double sum = 0;
    for (std::size_t value = 0; value < histogram.size(); ++value) {
        sum += static_cast<double>(value) * histogram[value];
    }
    return sum;
}

DecileTable decileTable(const HabHistogram& histogram) {
    DecileTable table{};
    std::size_t decile = 0;
    std::int32_t used = 0;
    for (std::size_t value = 0; value < histogram.size() && decile < kDecileCount; ++value) {
        const auto worth = static_cast<std::int32_t>(value);
        std::int32_t rest = histogram[value];
        // With kDecileWeight 8019000, a first counter of 20000000 fills two deciles and leaves
        // 3962000 in the third. The >= closes a decile as soon as it is exactly full, so `used`
        // stays below kDecileWeight between turns.
        while (decile < kDecileCount && used + rest >= kDecileWeight) {
            table.sums[decile] += (kDecileWeight - used) * worth;
            rest -= kDecileWeight - used;
            ++decile;
            used = 0;
        }
        // When the last decile has just closed, `decile` is one past the end of the sums and must
        // not be written to.
        if (decile < kDecileCount) {
            table.sums[decile] += rest * worth;
            used += rest;
        }
    }
    return table;
}

SurveySummary summarize(const HabHistogram& histogram) {
    SurveySummary summary{};
    // Counter 0 also holds the negative values, so all weight outside it is habitable.
    summary.habitableWeight = kSurveyWeight - histogram[0];
    summary.habitableShare = shareInPercent(summary.habitableWeight);
    const double sum = valueSum(histogram);
    summary.average = averageOver(sum, kSurveyWeight);
    // Value 0 adds nothing to the sum, so the same sum serves the habitable planets alone; if
    // there are none, the result is NaN.
    summary.averageHabitable = averageOver(sum, summary.habitableWeight);
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        summary.bandShares[i] = shareInPercent(bandWeight(histogram, kBands[i]));
    }
    const DecileTable table = decileTable(histogram);
    for (std::size_t k = 0; k < kDecileCount; ++k) {
        // The double divisor keeps the fraction that dividing two integers would drop.
        summary.decileAverages[k] = table.sums[k] / double{kDecileWeight};
    }
    return summary;
}

}  // namespace habcalc

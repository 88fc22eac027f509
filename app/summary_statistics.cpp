/*
 * Condenses a histogram into averages, band shares and tenth averages, and prints them. summarize
 * gathers the figures in one SurveySummary, and the print functions format that struct without
 * going back to the histogram. The divisors derive from the fixed grid weight, so the results hold
 * only for counters that add up to it.
 */
#include "summary_statistics.h"

#include <limits>

#include "number_format.h"

namespace habcalc {
namespace {

constexpr int kBandDecimals = 2;

// An average over no weight at all is not a number; said outright rather than left to 0 / 0.
double averageOver(double sum, std::int32_t weight) {
    return weight == 0 ? std::numeric_limits<double>::quiet_NaN() : sum / weight;
}

void printAverages(std::ostream& out, const SurveySummary& summary) {
    out << "Average: " << formatGeneral(summary.average) << '%' << std::endl;
    // This is integer division, which cuts the share down to a whole percent: 1202850, or 1.5
    // percent, prints as 1%.
    out << "Total(habitable): " << summary.habitableWeight << '\t'
        << summary.habitableWeight / kPercentWeight << '%' << std::endl;
    out << "Average(habitable): " << formatGeneral(summary.averageHabitable) << '%' << std::endl;
}

void printBands(std::ostream& out, const SurveySummary& summary) {
    out << std::endl << "Old quorvel style:" << std::endl;
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        out << formatFixed(summary.bandShares[i], kBandDecimals) << "% " << kBands[i].label
            << std::endl;
    }
}

void printDeciles(std::ostream& out, const SurveySummary& summary) {
    out << std::endl << "Average hab in percentile:" << std::endl;
    for (std::size_t k = 0; k < summary.tenthAverages.size(); ++k) {
        out << 10 * k << "% to " << 10 * k + 10 << "%\t" << formatGeneral(summary.tenthAverages[k])
            << std::endl;
    }
}

}  // namespace

std::int32_t habitableWeight(const HabHistogram& histogram) {
    return kSurveyWeight - histogram[0];
}

double valueSum(const HabHistogram& histogram) {
    double sum = 0;
    for (std::size_t value = 0; value < histogram.size(); ++value) {
        sum += static_cast<double>(value) * histogram[value];
    }
    return sum;
}

std::int32_t bandWeight(const HabHistogram& histogram, std::size_t first, std::size_t last) {
    std::int32_t weight = 0;
    // The last index is included, so it must stay below the histogram's size; the bands end at
    // 100, its final index.
    for (std::size_t value = first; value <= last; ++value) {
        weight += histogram[value];
    }
    return weight;
}

// Here tenth is the one being filled and used is the weight already in it. Both carry over from
// one value to the next, so a tenth can mix several values.
DecileTable decileTable(const HabHistogram& histogram) {
    DecileTable table{};
    std::size_t tenth = 0;
    std::int32_t used = 0;
    for (std::size_t value = 0; value < histogram.size() && tenth < table.sums.size(); ++value) {
        const auto worth = static_cast<std::int32_t>(value);
        std::int32_t rest = histogram[value];
        // Closes tenths for as long as the counter can fill them. With 8000000 used and a counter
        // of 50000 at value 40, 19000 complete this tenth (adding 760000) and 31000 go to the
        // next. Once the last tenth is full, the bounds check keeps the index inside the array.
        while (tenth < table.sums.size() && used + rest >= kTenthWeight) {
            table.sums[tenth] += (kTenthWeight - used) * worth;
            rest -= kTenthWeight - used;
            ++tenth;
            used = 0;
        }
        if (tenth < table.sums.size()) {
            table.sums[tenth] += rest * worth;
            used += rest;
        }
    }
    return table;
}

SurveySummary summarize(const HabHistogram& histogram) {
    SurveySummary summary{};
    summary.habitableWeight = habitableWeight(histogram);
    const double sum = valueSum(histogram);
    summary.average = averageOver(sum, kSurveyWeight);
    // The same sum serves both averages, because planets in counter 0 add nothing to it; only the
    // weight differs.
    summary.averageHabitable = averageOver(sum, summary.habitableWeight);
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        summary.bandShares[i] =
            bandWeight(histogram, kBands[i].first, kBands[i].last) / double{kPercentWeight};
    }
    const DecileTable table = decileTable(histogram);
    for (std::size_t k = 0; k < table.sums.size(); ++k) {
        summary.tenthAverages[k] = table.sums[k] / double{kTenthWeight};
    }
    return summary;
}

void printSummaryStatistics(std::ostream& out, const SurveySummary& summary) {
    printAverages(out, summary);
    printBands(out, summary);
    printDeciles(out, summary);
}

}  // namespace habcalc

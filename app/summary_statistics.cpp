#include "summary_statistics.h"

#include <limits>
#include <string_view>

#include "number_format.h"

namespace habcalc {
namespace {

struct Band {
    std::size_t first;
    std::size_t last;
    std::string_view label;
};

// The banded summary: "livable" spans every habitable value, so value 100 counts in it and in
// "purrfect :)"; values 1..99 each fall into exactly one of the four bands in between.
constexpr std::array<Band, 6> kBands{{
    {1, 100, "livable"},
    {1, 25, "marginal"},
    {26, 50, "useful"},
    {51, 75, "fine"},
    {76, 99, "good"},
    {100, 100, "purrfect :)"},
}};

constexpr int kBandDecimals = 2;

// An average over no weight at all is not a number; said outright rather than left to 0 / 0.
double averageOver(double sum, std::int32_t weight) {
    return weight == 0 ? std::numeric_limits<double>::quiet_NaN() : sum / weight;
}

void printAverages(std::ostream& out, const HabHistogram& histogram) {
    const std::int32_t habitable = habitableWeight(histogram);
    const double sum = valueSum(histogram);
    out << "Average: " << formatGeneral(averageOver(sum, kSurveyWeight)) << '%' << std::endl;
    out << "Total(habitable): " << habitable << '\t' << habitable / kPercentWeight << '%'
        << std::endl;
    out << "Average(habitable): " << formatGeneral(averageOver(sum, habitable)) << '%' << std::endl;
}

void printBands(std::ostream& out, const HabHistogram& histogram) {
    out << std::endl << "Old quorvel style:" << std::endl;
    for (const Band& band : kBands) {
        const double share = bandWeight(histogram, band.first, band.last) / double{kPercentWeight};
        out << formatFixed(share, kBandDecimals) << "% " << band.label << std::endl;
    }
}

void printDeciles(std::ostream& out, const HabHistogram& histogram) {
    out << std::endl << "Average hab in percentile:" << std::endl;
    const DecileTable table = decileTable(histogram);
    for (std::size_t k = 0; k < table.sums.size(); ++k) {
        out << 10 * k << "% to " << 10 * k + 10 << "%\t"
            << formatGeneral(table.sums[k] / double{kTenthWeight}) << std::endl;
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
    for (std::size_t value = first; value <= last; ++value) {
        weight += histogram[value];
    }
    return weight;
}

DecileTable decileTable(const HabHistogram& histogram) {
    DecileTable table{};
    std::size_t tenth = 0;
    std::int32_t used = 0;
    for (std::size_t value = 0; value < histogram.size() && tenth < table.sums.size(); ++value) {
        const auto worth = static_cast<std::int32_t>(value);
        std::int32_t rest = histogram[value];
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

void printSummaryStatistics(std::ostream& out, const HabHistogram& histogram) {
    printAverages(out, histogram);
    printBands(out, histogram);
    printDeciles(out, histogram);
}

}  // namespace habcalc

#include "render/statistic_rows.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "render/number_format.h"

namespace habcalc {
namespace {

constexpr int kBandDecimals = 2;
// Averages print with six significant digits, so two figures in the tens differ in the fourth
// decimal at the finest.
constexpr int kAverageDifferenceDecimals = 4;

constexpr std::string_view kAveragesSection = "";
constexpr std::string_view kBandsSection = "Old quorvel style:";
constexpr std::string_view kDecilesSection = "Average hab in percentile:";

using Figure = std::function<double(const SurveySummary&)>;

// A row whose figure prints with `format` and whose difference prints with `decimals`.
StatisticRow row(std::string_view section, std::string label, const Figure& figure,
                 const std::function<std::string(double)>& format, int decimals,
                 std::string_view unit, const SurveySummary& current,
                 const SurveySummary* baseline) {
    StatisticRow result{
        section, std::move(label), format(figure(current)) + std::string(unit), {}, {}};
    if (baseline == nullptr) {
        return result;
    }
    result.baseline = format(figure(*baseline)) + std::string(unit);
    const double difference = figure(current) - figure(*baseline);
    if (!std::isnan(difference)) {
        result.difference = formatSignedFixed(difference, decimals) + std::string(unit);
    }
    return result;
}

std::string general(double value) {
    return formatGeneral(value);
}

std::string fixedBand(double value) {
    return formatFixed(value, kBandDecimals);
}

std::string whole(double value) {
    return formatFixed(value, 0);
}

void addAverages(std::vector<StatisticRow>& rows, const SurveySummary& current,
                 const SurveySummary* baseline) {
    const auto add = [&](std::string label, const Figure& figure, const auto& format, int decimals,
                         std::string_view unit) {
        rows.push_back(row(kAveragesSection, std::move(label), figure, format, decimals, unit,
                           current, baseline));
    };
    add(
        "Average", [](const SurveySummary& s) { return s.average; }, general,
        kAverageDifferenceDecimals, "%");
    add(
        "Total(habitable)",
        [](const SurveySummary& s) { return static_cast<double>(s.habitableWeight); }, whole, 0,
        "");
    // The console's whole percent: the weight divided in integers, not the rounded share.
    add(
        "Total(habitable) share",
        [](const SurveySummary& s) {
            return static_cast<double>(s.habitableWeight / kPercentWeight);
        },
        whole, 0, "%");
    add(
        "Average(habitable)", [](const SurveySummary& s) { return s.averageHabitable; }, general,
        kAverageDifferenceDecimals, "%");
}

void addBands(std::vector<StatisticRow>& rows, const SurveySummary& current,
              const SurveySummary* baseline) {
    rows.push_back(row(
        kBandsSection, std::string(kHabitableLabel),
        [](const SurveySummary& s) { return s.habitableShare; }, fixedBand, kBandDecimals, "%",
        current, baseline));
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        rows.push_back(row(
            kBandsSection, std::string(kBands[i].label),
            [i](const SurveySummary& s) { return s.bandShares[i]; }, fixedBand, kBandDecimals, "%",
            current, baseline));
    }
}

void addDeciles(std::vector<StatisticRow>& rows, const SurveySummary& current,
                const SurveySummary* baseline) {
    constexpr std::size_t kPercentPerDecile = 100 / kDecileCount;
    for (std::size_t k = 0; k < kDecileCount; ++k) {
        std::string label = std::to_string(kPercentPerDecile * k) + "% to " +
                            std::to_string(kPercentPerDecile * (k + 1)) + "%";
        rows.push_back(row(
            kDecilesSection, std::move(label),
            [k](const SurveySummary& s) { return s.decileAverages[k]; }, general,
            kAverageDifferenceDecimals, "", current, baseline));
    }
}

}  // namespace

std::vector<StatisticRow> statisticRows(const SurveySummary& current,
                                        const SurveySummary* baseline) {
    std::vector<StatisticRow> rows;
    addAverages(rows, current, baseline);
    addBands(rows, current, baseline);
    addDeciles(rows, current, baseline);
    return rows;
}

}  // namespace habcalc

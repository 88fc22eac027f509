#include "render/summary_lines.h"

#include "render/number_format.h"

namespace habcalc {
namespace {

constexpr int kBandDecimals = 2;

void printAverages(std::ostream& out, const SurveySummary& summary) {
    out << "Average: " << formatGeneral(summary.average) << '%' << std::endl;
    out << "Total(habitable): " << summary.habitableWeight << '\t'
        << summary.habitableWeight / kPercentWeight << '%' << std::endl;
    out << "Average(habitable): " << formatGeneral(summary.averageHabitable) << '%' << std::endl;
}

void printBand(std::ostream& out, double share, std::string_view label) {
    out << formatFixed(share, kBandDecimals) << "% " << label << std::endl;
}

void printBands(std::ostream& out, const SurveySummary& summary) {
    out << std::endl << "Old quorvel style:" << std::endl;
    printBand(out, summary.habitableShare, kHabitableLabel);
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        printBand(out, summary.bandShares[i], kBands[i].label);
    }
}

void printDeciles(std::ostream& out, const SurveySummary& summary) {
    constexpr std::size_t kPercentPerDecile = 100 / kDecileCount;
    out << std::endl << "Average hab in percentile:" << std::endl;
    for (std::size_t k = 0; k < kDecileCount; ++k) {
        out << kPercentPerDecile * k << "% to " << kPercentPerDecile * (k + 1) << "%\t"
            << formatGeneral(summary.decileAverages[k]) << std::endl;
    }
}

}  // namespace

void printSummaryStatistics(std::ostream& out, const SurveySummary& summary) {
    printAverages(out, summary);
    printBands(out, summary);
    printDeciles(out, summary);
}

}  // namespace habcalc

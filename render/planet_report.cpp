#include "render/planet_report.h"

#include <array>
#include <string_view>

#include "survey/grid.h"

namespace habcalc {
namespace {

void printPoint(std::ostream& out, std::string_view label, const PlanetPoint& point) {
    out << label;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        out << (i == 0 ? " " : ", ") << kDimensionNames[i] << ' ' << point[i];
    }
    out << '\n';
}

void printAmounts(std::ostream& out, const TerraformAmounts& amounts) {
    out << "Terraforming:";
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        out << (i == 0 ? " " : ", ") << kDimensionNames[i] << ' ';
        if (amounts[i] < 0) {
            out << "off";
        } else {
            out << amounts[i];
        }
    }
    out << '\n';
}

void printDimension(std::ostream& out, std::size_t i, const ToleranceRange& range,
                    const DimensionOutcome& outcome, std::int32_t factorAfter) {
    out << kDimensionNames[i] << ": ";
    if (outcome.immune) {
        out << "immune, score 100";
    } else {
        out << "range " << range.low << " - " << range.high << ", centre " << outcome.centre
            << ", distance " << outcome.distance << ", half-width " << outcome.halfWidth;
        if (outcome.penalty != 0) {
            out << ", outside, penalty " << outcome.penalty;
        } else {
            out << ", inside, score " << outcome.score;
        }
    }
    out << ", factor " << factorAfter << '\n';
}

}  // namespace

void printPlanetExplanation(std::ostream& out, const HabitatProfile& profile,
                            const PlanetSample& sample) {
    const PlanetExplanation explanation =
        explainPlanetValue(profile.ranges, sample, profile.terraform);
    printPoint(out, "Planet:", sample.current);
    printPoint(out, "Base:", sample.base);
    printAmounts(out, profile.terraform);
    out << '\n';
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        printDimension(out, i, profile.ranges[i], explanation.dimensions[i],
                       explanation.factorAfter[i]);
    }
    out << '\n' << "Sum of squares: " << explanation.squares << '\n';
    if (explanation.penalty != 0) {
        out << "Penalty: " << explanation.penalty << '\n'
            << "X: not used, the planet is outside a range\n";
    } else {
        out << "X: " << explanation.root << '\n';
    }
    out << "Value: " << explanation.value << std::endl;
}

void printPlanetWeight(std::ostream& out, const PlanetPoint& point) {
    std::int32_t weight = 1;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        weight *= gridWeight(i, point[i]);
    }
    out << "Weight: " << weight;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        out << (i == 0 ? " (" : " x ") << kDimensionNames[i] << ' ' << gridWeight(i, point[i]);
    }
    out << ") of the grid's " << kSurveyWeight << std::endl;
}

}  // namespace habcalc

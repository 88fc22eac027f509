#include "render/design_line.h"

#include <vector>

#include "render/number_format.h"

namespace habcalc {
namespace {

constexpr int kDecimals = 2;

std::string rounded(double value) {
    return formatFixed(value, kDecimals);
}

// One figure of the design, and with a baseline the baseline's and the difference.
std::string figure(double value, const double* baseline, std::string_view unit) {
    std::string text = rounded(value);
    text += unit;
    if (baseline != nullptr) {
        text += " vs ";
        text += rounded(*baseline);
        text += unit;
        text += " (";
        text += formatSignedFixed(value - *baseline, kDecimals);
        text += ')';
    }
    return text;
}

// The ten deciles as one group: "deciles a b ... vs a b ... (+d +d ...)".
std::string deciles(const SurveySummary& summary, const SurveySummary* baseline) {
    const auto list = [](const SurveySummary& of, const SurveySummary* minus) {
        std::string text;
        for (std::size_t k = 0; k < kDecileCount; ++k) {
            text += k == 0 ? "" : " ";
            text +=
                minus == nullptr
                    ? rounded(of.decileAverages[k])
                    : formatSignedFixed(of.decileAverages[k] - minus->decileAverages[k], kDecimals);
        }
        return text;
    };
    std::string text = "deciles ";
    text += list(summary, nullptr);
    if (baseline != nullptr) {
        text += " vs ";
        text += list(*baseline, nullptr);
        text += " (";
        text += list(summary, baseline);
        text += ')';
    }
    return text;
}

// The band's label up to its first blank: "purrfect :)" reads "purrfect".
std::string_view bandWord(const Band& band) {
    return band.label.substr(0, band.label.find(' '));
}

}  // namespace

std::string designLine(const DesignResult& result, const DesignResult* baseline) {
    const SurveySummary& summary = result.summary;
    const SurveySummary* base = baseline == nullptr ? nullptr : &baseline->summary;
    std::string line;
    if (result.line) {
        line += "line ";
        line += std::to_string(*result.line);
        line += ", ";
    }
    line += describeDesign(result.design);
    if (baseline != nullptr) {
        line += " vs ";
        line += describeDesign(baseline->design);
    }
    line += ": habitable ";
    line += figure(summary.habitableShare, base ? &base->habitableShare : nullptr, "%");
    line += ", average ";
    line += figure(summary.average, base ? &base->average : nullptr, "");
    line += ", average habitable ";
    line += figure(summary.averageHabitable, base ? &base->averageHabitable : nullptr, "");
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        line += i == 0 ? "; " : ", ";
        line += bandWord(kBands[i]);
        line += ' ';
        line += figure(summary.bandShares[i], base ? &base->bandShares[i] : nullptr, "%");
    }
    line += "; ";
    line += deciles(summary, base);
    return line;
}

}  // namespace habcalc

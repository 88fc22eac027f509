/*
 * Turns a surveyed design into one readable line, with an optional batch line number in front and
 * an optional baseline to compare against. designLine writes the names and hands the summaries to
 * figuresText, which cuts the recorded figures into runs that share a word. Each run goes to item,
 * which writes the word once and then the values, the baseline's values and the differences. The
 * baseline pointer is passed down unchanged in meaning: null leaves out both comparisons.
 */
#include "render/design_line.h"

#include <span>
#include <vector>

#include "render/design_text.h"
#include "render/figures.h"
#include "render/number_format.h"

namespace habcalc {
namespace {

using Figures = std::span<const Figure* const>;

// The figures' values, one after another: "8.58%", "0.00 32.77".
std::string values(Figures figures, const SurveySummary& summary) {
    std::string text;
    for (const Figure* figure : figures) {
        text += text.empty() ? "" : " ";
        text += roundedText(*figure, figureValue(*figure, summary));
    }
    return text;
}

// Subtracts the unrounded values and rounds afterwards, so a difference may not match the two
// texts beside it: 1.004 against 0.996 reads "1.00 vs 1.00 (+0.01)". No unit is added.
std::string differences(Figures figures, const SurveySummary& summary,
                        const SurveySummary& baseline) {
    std::string text;
    for (const Figure* figure : figures) {
        text += text.empty() ? "" : " ";
        text += formatSignedFixed(figureValue(*figure, summary) - figureValue(*figure, baseline),
                                  kRoundedDecimals);
    }
    return text;
}

// Figures that share a word under it once, and with a baseline (may be null) the baseline's
// and the differences: "habitable 73.64% vs 8.58% (+65.06)", "deciles 0.00 1.25 vs ...".
std::string item(Figures figures, const SurveySummary& summary, const SurveySummary* baseline) {
    // front() needs at least one figure; figuresText passes no empty run, since its inner loop
    // always takes the figure at `first`.
    std::string text(figures.front()->word);
    text += ' ';
    text += values(figures, summary);
    if (baseline != nullptr) {
        text += " vs ";
        text += values(figures, *baseline);
        text += " (";
        text += differences(figures, summary, *baseline);
        text += ')';
    }
    return text;
}

std::string figuresText(const SurveySummary& summary, const SurveySummary* baseline) {
    const std::vector<const Figure*> figures = recordedFigures();
    std::string text;
    for (std::size_t first = 0, last = 0; first < figures.size(); first = last) {
        // Only neighbours are joined, so figures sharing a word must stand together in the table:
        // the ten "tenths" become one run.
        while (last < figures.size() && figures[last]->word == figures[first]->word) {
            ++last;
        }
        if (first > 0) {
            text += figures[first]->lineGroup == figures[first - 1]->lineGroup ? ", " : "; ";
        }
        text += item(Figures(figures).subspan(first, last - first), summary, baseline);
    }
    return text;
}

}  // namespace

std::string designLine(const SurveyedDesign& design, std::optional<std::size_t> batchLine,
                       const SurveyedDesign* baseline) {
    std::string line;
    if (batchLine) {
        line += "line ";
        line += std::to_string(*batchLine);
        line += ", ";
    }
    line += describeDesign(design.design);
    if (baseline != nullptr) {
        line += " vs ";
        line += describeDesign(baseline->design);
    }
    line += ": ";
    line += figuresText(design.summary, baseline == nullptr ? nullptr : &baseline->summary);
    return line;
}

}  // namespace habcalc

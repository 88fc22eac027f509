/*
 * Draws a sensitivity as one SVG document written straight to the stream. The entries that change
 * the design are picked out first, because their number fixes the height and their largest change
 * fixes the scale of the bars. Heading, bars, zero line and footing then follow from top to
 * bottom, all placed from the constants below. The selected entries are pointers into the caller's
 * sensitivity, and their figureChange is read without a test, so an entry whose outcome is
 * kChanged must hold one.
 */
#include "render/sensitivity_chart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/change_text.h"
#include "render/chart_geometry.h"
#include "render/design_text.h"
#include "render/figures.h"
#include "render/number_format.h"
#include "render/sensitivity_table.h"
#include "render/svg_writer.h"
#include "render/text_join.h"
#include "render/xml_text.h"

namespace habcalc {
namespace {

// The bars' rows, in SVG user units: labels end left of the plot, whose middle is the zero line;
// either side leaves room for the change written at a bar's end.
constexpr double kLabelRight = 330;
// The longest bar ends at 390 on the left or 850 on the right, so 60 units remain between the
// labels' edge at 330 and a full left-hand bar for the change written there.
constexpr double kZeroX = 620;
constexpr double kHalfWidth = 230;
constexpr double kFirstRowTop = 110;
// A bar of 11 in a row of 16 leaves 5 units between neighbours.
constexpr double kRowHeight = 16;
constexpr double kBarHeight = 11;
// Must hold both lines of the footing, whose baselines lie 24 and 48 below the last row.
constexpr double kBottomMargin = 70;

// The colours of the sweep chart's first two lines: better, worse.
constexpr std::string_view kBetterColour = "#3a7ca5";
constexpr std::string_view kWorseColour = "#d95f02";

// Keeps the order of the entries, which becomes the order of the bars from the top. The pointers
// stay valid while sensitivity.entries is neither changed nor destroyed.
std::vector<const SensitivityEntry*> changedEntries(const Sensitivity& sensitivity) {
    std::vector<const SensitivityEntry*> entries;
    for (const SensitivityEntry& entry : sensitivity.entries) {
        if (entry.result.outcome == ChangeOutcome::kChanged) {
            entries.push_back(&entry);
        }
    }
    return entries;
}

// The largest change in either direction, which spans half the plot; 1 when all are 0.
double largestChange(const std::vector<const SensitivityEntry*>& entries) {
    double largest = 0;
    for (const SensitivityEntry* entry : entries) {
        const double change = std::abs(*entry->figureChange);
        // A change that is not a number has no bar, so it takes no part in the scale.
        largest = std::isnan(change) ? largest : std::max(largest, change);
    }
    // writeBar divides by this result, so it must not be 0.
    return largest > 0 ? largest : 1;
}

std::string entryWords(const Sensitivity& sensitivity, const SensitivityEntry& entry) {
    return changeWords(entry.change, sensitivity.design.design.numbers, entry.result.numbers);
}

void writeHeading(std::ostream& out, const Sensitivity& sensitivity) {
    const Figure& figure = figureRow(sensitivity.objective.figure);
    const double now = figureValue(figure, sensitivity.design.summary);
    out << svgText({kChartWidth / 2, 28}, {{"text-anchor", "middle"}, {"font-size", 20}},
                   xmlEscaped(joined(
                       {"The change in ", figureWords(figure), " for each change of the design"})))
        << '\n'
        << svgText({kChartWidth / 2, 52}, {{"text-anchor", "middle"}, {"font-size", 14}},
                   xmlEscaped(designCaption(sensitivity.design.design)))
        << '\n'
        << svgText(
               {kChartWidth / 2, 72},
               {{"text-anchor", "middle"}, {"font-size", 13}, {"fill", kSvgNoteColour}},
               xmlEscaped(joined({figureWords(figure), " now ", formatFixed(now, kRoundedDecimals),
                                  figure.form.unit, "; blue makes it better, orange worse"})))
        << '\n';
}

// Writes one row whose bar starts at height top. The label comes first, so a change that is not a
// number still has its words and its cell text, just no bar.
void writeBar(std::ostream& out, const Sensitivity& sensitivity, const SensitivityEntry& entry,
              double top, double largest) {
    const std::string words = entryWords(sensitivity, entry);
    const std::string change = changeCellText(entry);
    const double middle = top + kBarHeight / 2;
    out << svgText({kLabelRight, middle + 4}, {{"text-anchor", "end"}, {"font-size", 12}},
                   xmlEscaped(words));
    const double value = *entry.figureChange;
    if (std::isnan(value)) {
        out << svgText({kZeroX + 4, middle + 4}, {{"font-size", 11}, {"fill", kSvgNoteColour}},
                       xmlEscaped(change))
            << '\n';
        return;
    }
    // With a largest change of 2, a change of -0.5 gives a length of 230 * 0.5 / 2 = 57.5. An SVG
    // rectangle is placed by its left edge and cannot have a negative width, so this one starts at
    // 562.5 and ends on the zero line at 620.
    const double length = kHalfWidth * std::abs(value) / largest;
    const double left = value < 0 ? kZeroX - length : kZeroX;
    // The side of the bar shows the sign of the change, while the colour asks the objective
    // whether that change is a gain, so the two need not agree.
    const bool better = objectiveGain(sensitivity.objective, value, 0) > 0;
    out << svgTitledRect({left, top, length, kBarHeight},
                         {{"fill", better ? kBetterColour : kWorseColour}},
                         xmlEscaped(joined({words, ": ", change})))
        << svgText({value < 0 ? left - 4 : left + length + 4, middle + 4},
                   {{"text-anchor", value < 0 ? "end" : "start"},
                    {"font-size", 11},
                    {"fill", kSvgInkColour}},
                   xmlEscaped(change))
        << '\n';
}

bool anyPartial(const std::vector<const SensitivityEntry*>& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [](const SensitivityEntry* entry) { return entry->result.partial; });
}

void writeFooting(std::ostream& out, const Sensitivity& sensitivity,
                  const std::vector<const SensitivityEntry*>& entries, double bottom) {
    const Figure& figure = figureRow(sensitivity.objective.figure);
    out << svgText({kZeroX, bottom + 24}, {{"text-anchor", "middle"}, {"font-size", 14}},
                   xmlEscaped(joined({"Change in ", figureWords(figure),
                                      figure.form.unit == "%" ? " (percentage points)" : ""})))
        << '\n';
    // Stands at 130, inside the two rows that writeSensitivityChart reserves even when there are
    // no bars.
    if (entries.empty()) {
        out << svgText({kChartWidth / 2, kFirstRowTop + 20},
                       {{"text-anchor", "middle"}, {"font-size", 14}, {"fill", kSvgNoteColour}},
                       "No change of one number changes the design")
            << '\n';
    }
    if (anyPartial(entries)) {
        out << svgText({kChartWidth / 2, bottom + 48},
                       {{"text-anchor", "middle"}, {"font-size", 12}, {"fill", kSvgNoteColour}},
                       "* the step stops at the end of the number's scale (0 or 100 for a bound, "
                       "0 for an amount)")
            << '\n';
    }
}

}  // namespace

void writeSensitivityChart(std::ostream& out, const Sensitivity& sensitivity) {
    const std::vector<const SensitivityEntry*> entries = changedEntries(sensitivity);
    // At least two rows, so that without entries the plot still runs from 110 to 142 and has room
    // for the message in its place.
    const double rows = static_cast<double>(std::max<std::size_t>(entries.size(), 2));
    const double bottom = kFirstRowTop + kRowHeight * rows;
    beginSvgDocument(out, kChartWidth, bottom + kBottomMargin);
    writeHeading(out, sensitivity);
    const double largest = largestChange(entries);
    double top = kFirstRowTop;
    for (const SensitivityEntry* entry : entries) {
        writeBar(out, sensitivity, *entry, top, largest);
        top += kRowHeight;
    }
    // Written after the bars because SVG paints in document order, which keeps the line visible
    // over their edges.
    out << svgLine({kZeroX, kFirstRowTop - 4}, {kZeroX, bottom}, {{"stroke", "black"}}) << '\n';
    writeFooting(out, sensitivity, entries, bottom);
    endSvgDocument(out);
}

}  // namespace habcalc

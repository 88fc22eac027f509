/*
 * Draws the distribution of one design, or of two laid over each other, as SVG elements written
 * straight to the stream. The share scale is settled first from the histograms and the options,
 * and its top is then handed to the axis and the bars, so ticks and heights use one mapping. Value
 * 0 is kept out of that scale and drawn in a panel with a fixed one. SVG paints in document order,
 * so the grid lines are written before the filled bars and the baseline's outlines after them.
 */
#include "render/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "render/chart_geometry.h"
#include "render/chart_scale.h"
#include "render/figures.h"
#include "render/number_format.h"
#include "render/svg_writer.h"
#include "render/text_join.h"
#include "render/text_width.h"
#include "render/xml_text.h"

namespace habcalc {
namespace {

// The plot of the bars of values 1..100, in SVG user units; value 0 has a panel of its own left
// of it, on the same heights.
constexpr PlotArea kPlot{196, 940, 100, 480};
// The panel of value 0: its axis stands at 48 and its bar spans 54 to 86, well clear of the plot's
// left edge at 196.
constexpr double kZeroAxis = 48;
constexpr double kZeroLeft = 54;
constexpr double kZeroRight = 86;
constexpr double kAxisTitleX = 124;
constexpr double kLegendLeft = 20;
constexpr std::size_t kFirstBar = 1;
constexpr std::size_t kBarCount = 100;
// 744 units over 100 values give 7.44 per slot; less the gap, a bar is 5.94 wide.
constexpr double kSlot = (kPlot.right - kPlot.left) / kBarCount;
constexpr double kBarGap = 1.5;
constexpr double kSmallestShownShare = 0.005;  // rounds to 0.01 at two decimals
constexpr double kWholeGridPercent = 100;

}  // namespace

// Shares that would round to 0.00% or 100.00% without being exactly that get a bound instead:
// 0.004 gives "<0.01%" and 99.996 gives ">99.99%". An exact 0 or 100 passes both tests and prints
// as a plain number.
std::string chartShareText(double share) {
    if (share > 0 && share < kSmallestShownShare) {
        return "<0.01%";
    }
    if (share < kWholeGridPercent && share > kWholeGridPercent - kSmallestShownShare) {
        return ">99.99%";
    }
    return formatFixed(share, kRoundedDecimals) + "%";
}

// The note on value 0 appears for the main design only; a baseline's title has its own prefix
// instead. The share text may bring in a "<", so a caller writing XML has to escape the result.
std::string chartBarTitle(std::size_t value, double share, bool baseline) {
    return joined({baseline ? "baseline, " : "", "value ", std::to_string(value),
                   value == 0 && !baseline ? " (uninhabitable or scored 0)" : "", ": ",
                   chartShareText(share), " of the grid"});
}

namespace {

// A share as chartShareText writes it, escaped for XML.
std::string shareText(double share) {
    // A tiny share's text starts with "<", which would open a tag if it were written raw.
    return xmlEscaped(chartShareText(share));
}

std::string figureText(double value) {
    return formatFixed(value, kRoundedDecimals);
}

// The legend's text of a figure of the table: a share as shareText writes it, a value rounded.
std::string legendText(const Figure& figure, double value) {
    // The table's unit tells shares from plain values; only shares go through the bounds of
    // chartShareText and need escaping.
    return figure.form.unit == "%" ? shareText(value) : figureText(value);
}

// Starts at value 1, so a large share of value 0 cannot flatten the other bars. The result is 0
// when none of them has any height.
double largestBarShare(const HabHistogram& histogram) {
    double largest = 0;
    for (std::size_t value = kFirstBar; value < histogram.size(); ++value) {
        largest = std::max(largest, shareInPercent(histogram[value]));
    }
    return largest;
}

Scale scaleOf(const SurveyedDesign& design, const SurveyedDesign* baseline,
              const ChartOptions& options) {
    double largest = largestBarShare(design.histogram);
    if (baseline != nullptr) {
        // Without this, a baseline with taller bars would be cut at a top fitted to the first
        // design alone.
        largest = std::max(largest, largestBarShare(baseline->histogram));
    }
    return chartAxisScale(options, largest);
}

// Bars are centred in their slots by half a gap on the left: value 1 starts at 196.75 and value 2
// at 204.19. `value` must be at least 1, because the subtraction is unsigned and would wrap around
// at 0.
double barLeft(std::size_t value) {
    return kPlot.left + static_cast<double>(value - kFirstBar) * kSlot + kBarGap / 2;
}

std::string summaryText(const SurveySummary& summary) {
    std::string text = "habitable " + shareText(summary.habitableShare) + " of the grid, average " +
                       figureText(summary.average);
    // The average over habitable planets is not a number when there are none, so words take its
    // place.
    if (summary.habitableWeight == 0) {
        return text + ", no habitable planet";
    }
    return text + ", average over habitable planets " + figureText(summary.averageHabitable);
}

// Writes `text` as it stands, so a caller must already have escaped whatever could be read as
// markup.
void writeText(std::ostream& out, SvgPoint at, std::string_view anchor, int size,
               std::string_view text) {
    out << svgText(at, {{"text-anchor", anchor}, {"font-size", size}}, text) << '\n';
}

void writeLine(std::ostream& out, SvgPoint from, SvgPoint to, std::string_view stroke) {
    out << svgLine(from, to, {{"stroke", stroke}}) << '\n';
}

// The baseline's swatch and bars are outlined in its colour, not filled.
std::string outlinedRect(const SvgBox& box, std::optional<std::string_view> title) {
    // The explicit "none" overrides the fill that bars inherit from their group; without it the
    // baseline would hide the filled bars beneath.
    const SvgAttributes outline{
        {"fill", "none"}, {"stroke", kBaselineColour}, {"stroke-width", 1.5}};
    return title ? svgTitledRect(box, outline, *title) : svgRect(box, outline);
}

// The figures charted: "habitable 8.58%, average 3.28, average habitable 38.17". A figure that is
// not a number (the average over no habitable planet) is left out.
std::string legendFigures(const SurveySummary& summary) {
    std::string text;
    for (const Figure& figure : figureTable()) {
        const double value = figureValue(figure, summary);
        if (!figure.charted || std::isnan(value)) {
            continue;
        }
        // Tests the text and not the position in the table, so a skipped figure leaves no stray
        // comma.
        text += text.empty() ? "" : ", ";
        text += figureWords(figure);
        text += ' ';
        text += legendText(figure, value);
    }
    return text;
}

// A design's caption at `size` in `width`, its name cut short to fit (see captionToFit), with
// `suffix` after it.
void writeCaption(std::ostream& out, SvgPoint at, std::string_view anchor, int size, double width,
                  const Design& design, std::string_view suffix) {
    // The suffix is passed to captionToFit as well as appended here, so that the shortened name
    // leaves room for it. `shown` and `whole` end alike and differ only if the name was cut, which
    // is what makes svgFittedText add a tooltip.
    std::string shown = captionToFit(design, suffix, width, size);
    shown += suffix;
    std::string whole = designCaption(design);
    whole += suffix;
    // Both texts go in raw because svgFittedText escapes them; escaping here too would show
    // entities in the picture.
    out << svgFittedText(at, anchor, size, width, shown, whole) << '\n';
}

// The legend names each design on the left and gives its figures on the right; a long name is
// cut short where it would run into them.
void writeLegendLine(std::ostream& out, double y, bool outline, const SurveyedDesign& design) {
    constexpr int kCaptionSize = 13;
    constexpr int kFiguresSize = 12;
    constexpr double kCaptionLeft = kLegendLeft + 22;
    constexpr double kGap = 16;
    // `y` is the line the text stands on, so the swatch reaches from 11 units above it to 1 below.
    const SvgBox swatch{kLegendLeft, y - 11, 14, 12};
    out << (outline ? outlinedRect(swatch, std::nullopt) : svgRect(swatch, {{"fill", kBarColour}}))
        << '\n';
    // The figures are composed before the caption is written because their width decides how much
    // of the name fits. They end at the plot's right edge, which leaves the caption 940 - 16 - 42
    // = 882 units less their estimated width.
    const std::string figures = legendFigures(design.summary);
    const double room =
        kPlot.right - estimatedTextWidth(figures, kFiguresSize) - kGap - kCaptionLeft;
    writeCaption(out, {kCaptionLeft, y}, "start", kCaptionSize, room, design.design,
                 outline ? " (baseline)" : "");
    writeText(out, {kPlot.right, y}, "end", kFiguresSize, figures);
}

// A single design gets its caption and a sentence centred under the title; with a baseline the
// same space holds two legend lines, the main design's above.
void writeHeading(std::ostream& out, const SurveyedDesign& design, const SurveyedDesign* baseline) {
    writeText(out, {kChartWidth / 2, 28}, "middle", 20, "Distribution of planet values");
    if (baseline == nullptr) {
        writeCaption(out, {kChartWidth / 2, 52}, "middle", 14, kChartWidth - 2 * kLegendLeft,
                     design.design, "");
        std::string summary = summaryText(design.summary);
        // Relies on summaryText beginning with the word "habitable": the text is then never empty,
        // and replacing its first letter only capitalises it.
        summary.front() = 'H';
        writeText(out, {kChartWidth / 2, 72}, "middle", 13, summary);
        return;
    }
    writeLegendLine(out, 54, false, design);
    writeLegendLine(out, 74, true, *baseline);
}

void writeTick(std::ostream& out, double share, double top, const std::string& label) {
    const double y = plotY(kPlot, share, top);
    // One line serves as tick mark and grid line: it starts 5 units left of the plot and crosses
    // it. At share 0 it is black and so forms the horizontal axis.
    writeLine(out, {kPlot.left - 5, y}, {kPlot.right, y},
              share == 0 ? "black" : kSvgGridLineColour);
    writeText(out, {kPlot.left - 8, y + 4}, "end", 12, label);
}

void writeYAxis(std::ostream& out, const ChartScale& scale) {
    writeLine(out, {kPlot.left, kPlot.top}, {kPlot.left, kPlot.bottom}, "black");
    for (const Tick& tick : scale.ticks) {
        writeTick(out, tick.value, scale.top, tick.label);
    }
    out << svgUpwardText({kAxisTitleX, (kPlot.top + kPlot.bottom) / 2}, 14, kChartShareAxisTitle)
        << '\n';
}

void writeXAxis(std::ostream& out) {
    for (std::size_t value = kFirstBar; value <= kBarCount; ++value) {
        // Marks value 1 and then the tens, 10 to 100; a label under each bar would not fit a slot
        // of 7.44 units.
        if (value != kFirstBar && value % 10 != 0) {
            continue;
        }
        // Taking back the half gap of barLeft gives the slot's left edge, and half a slot more the
        // middle of the bar: value 1 lands at 199.72.
        const double x = barLeft(value) - kBarGap / 2 + kSlot / 2;
        writeLine(out, {x, kPlot.bottom}, {x, kPlot.bottom + 5}, "black");
        writeText(out, {x, kPlot.bottom + 20}, "middle", 12, std::to_string(value));
    }
    writeText(out, {(kPlot.left + kPlot.right) / 2, kPlot.bottom + 48}, "middle", 14,
              kChartValueAxisTitle);
}

// A bar from the axis up to `share` of `top`, cut at the top (with a break drawn across it)
// when it is taller.
void writeBar(std::ostream& out, double left, double width, double share, double top, bool outline,
              const std::string& title) {
    const bool cut = share > top;
    // `top` must be above 0, as it divides. The plot is 380 units high, so with a top of 4 a share
    // of 1 stands 95 high, while a share of 6 is held at the full 380 and marked as cut.
    const double height = plotHeight(kPlot) * std::min(share, top) / top;
    // SVG's y grows downward, so a bar is placed by its upper edge, its height above the axis.
    const double y = kPlot.bottom - height;
    const SvgBox bar{left, y, width, height};
    out << (outline ? outlinedRect(bar, title) : svgTitledRect(bar, {}, title)) << '\n';
    if (cut) {
        // Two slanted strokes in the background's white look like gaps, 10 and 15 units under the
        // bar's top. They reach 1 unit past both sides so that they also cut through an outline,
        // which is drawn half outside the bar.
        for (const double offset : {10.0, 15.0}) {
            out << svgLine({left - 1, y + offset + 3}, {left + width + 1, y + offset},
                           {{"stroke", "white"}, {"stroke-width", 2}})
                << '\n';
        }
    }
}

void writeBars(std::ostream& out, const SurveyedDesign& design, double top, bool outline) {
    // Filled bars carry no colour of their own and take it from this group.
    out << svgStartTag("g", {{"fill", kBarColour}}) << '\n';
    // The plot has slots for values up to 100, so a histogram of more than 101 entries would be
    // drawn past its right edge.
    for (std::size_t value = kFirstBar; value < design.histogram.size(); ++value) {
        const double share = shareInPercent(design.histogram[value]);
        // Empty values of the baseline are left out, while the main design keeps an element for
        // each value, even one of height 0.
        if (outline && share == 0) {
            continue;
        }
        writeBar(out, barLeft(value), kSlot - kBarGap, share, top, outline,
                 xmlEscaped(chartBarTitle(value, share, outline)));
    }
    out << "</g>\n";
}

// Value 0 on its own 0..100% scale, with a break in the value axis between it and the plot.
void writeZeroPanel(std::ostream& out, const SurveyedDesign& design,
                    const SurveyedDesign* baseline) {
    writeLine(out, {kZeroAxis, kPlot.top}, {kZeroAxis, kPlot.bottom}, "black");
    writeLine(out, {kZeroAxis, kPlot.bottom}, {kZeroRight + 8, kPlot.bottom}, "black");
    for (const double share : {0.0, 50.0, 100.0}) {
        const double y = plotY(kPlot, share, kWholeGridPercent);
        writeLine(out, {kZeroAxis - 5, y}, {kZeroAxis, y}, "black");
        writeText(out, {kZeroAxis - 8, y + 4}, "end", 12, formatFixed(share, 0));
    }
    const double width = kZeroRight - kZeroLeft;
    const double share = shareInPercent(design.histogram[0]);
    out << svgStartTag("g", {{"fill", kBarColour}}) << '\n';
    // The top is the whole grid, so this bar's height depends neither on the options nor on the
    // other bars, and can be compared between charts.
    writeBar(out, kZeroLeft, width, share, kWholeGridPercent, false,
             xmlEscaped(chartBarTitle(0, share, false)));
    if (baseline != nullptr) {
        const double pinned = shareInPercent(baseline->histogram[0]);
        writeBar(out, kZeroLeft, width, pinned, kWholeGridPercent, true,
                 xmlEscaped(chartBarTitle(0, pinned, true)));
    }
    out << "</g>\n";
    const double centre = (kZeroLeft + kZeroRight) / 2;
    // The label stands 6 units over the main design's bar, even if the baseline's is taller: at
    // 50% the bar ends at 290 and the label is at 284. The limit below keeps it no higher than it
    // would stand over a full bar.
    const double labelY = plotY(kPlot, share, kWholeGridPercent) - 6;
    writeText(out, {centre, std::max(labelY, kPlot.top - 6)}, "middle", 12, shareText(share));
    writeText(out, {centre, kPlot.bottom + 20}, "middle", 12, "0");
    writeText(out, {centre, kPlot.bottom + 36}, "middle", 11, kChartOwnScale);
    // The break: two slanted strokes where the value axis jumps from the panel to the plot.
    for (const double x : {kZeroRight + 16, kZeroRight + 22}) {
        writeLine(out, {x - 3, kPlot.bottom + 6}, {x + 3, kPlot.bottom - 6}, "black");
    }
}

}  // namespace

// The top and the ticks come from the same Scale, so a viewer drawing its own axis from the result
// agrees with the bars here.
ChartScale chartScale(const SurveyedDesign& design, const SurveyedDesign* baseline,
                      const ChartOptions& options) {
    const Scale scale = scaleOf(design, baseline, options);
    return {scale.top, ticksOf(scale)};
}

// The shares in this text are already escaped for XML, unlike what chartShareText and
// chartBarTitle return; escaping it again would garble a "<0.01%".
std::string chartLegendFigures(const SurveySummary& summary) {
    return legendFigures(summary);
}

void writeSvgChart(std::ostream& out, const SurveyedDesign& design, const SurveyedDesign* baseline,
                   const ChartOptions& options) {
    const ChartScale scale = chartScale(design, baseline, options);
    beginSvgDocument(out, kChartWidth, kChartHeight);
    writeHeading(out, design, baseline);
    writeYAxis(out, scale);
    writeBars(out, design, scale.top, false);
    if (baseline != nullptr) {
        writeBars(out, *baseline, scale.top, true);
    }
    writeZeroPanel(out, design, baseline);
    writeXAxis(out);
    endSvgDocument(out);
}

}  // namespace habcalc

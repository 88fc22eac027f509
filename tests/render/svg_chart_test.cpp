/*
 * Checks the survey chart by reading back the SVG text it writes. Each test surveys one or two
 * designs, draws them with chart and takes bars, axis edges and labels out of the document with
 * the helpers below, then compares them with figures worked out from the histograms. Coordinates
 * grow downward, so a taller bar has a smaller y. Value 0 is handled apart from values 1 to 100
 * because it has a panel and a scale of its own.
 */
#include "render/svg_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>

#include "model/input_numbers.h"
#include "render/number_format.h"
#include "render/text_width.h"
#include "summary/survey_summary.h"
#include "svg_inspection.h"

namespace habcalc {
namespace {

using testing::attribute;
using testing::Element;
using testing::elements;
using testing::expectWellFormedXml;
using testing::number;
using testing::openingTags;

// With no name given the caption has only the numbers, which keeps a name from adding matches to a
// text search.
SurveyedDesign design(const InputNumbers& numbers, std::string name = {}) {
    return surveyDesign({std::move(name), numbers});
}

std::string captionOf(const SurveyedDesign& surveyed) {
    return designCaption(surveyed.design);
}

// A null baseline draws the design alone, and default options leave the top of the scale to the
// chart.
std::string chart(const SurveyedDesign& current, const SurveyedDesign* baseline = nullptr,
                  ChartOptions options = {}) {
    std::ostringstream out;
    writeSvgChart(out, current, baseline, options);
    return out.str();
}

// The loop starts at 1 because value 0 is not drawn on this scale. The result is in percent, the
// unit of a fixed top.
double largestBar(const HabHistogram& histogram) {
    double largest = 0;
    for (std::size_t value = 1; value < histogram.size(); ++value) {
        largest = std::max(largest, shareInPercent(histogram[value]));
    }
    return largest;
}

// The plot's top and bottom edges: where the value axis, the tallest vertical line, ends.
struct PlotEdges {
    double top;
    double bottom;
};

// Keeps the longest line whose two x are equal, starting from a length of 0. With vertical lines
// from 60 to 70 and from 60 to 400, the second replaces the first and the edges become 60 and 400.
// The order of y1 and y2 does not matter, and a document without a vertical line gives 0 and 0.
PlotEdges plotEdges(const std::string& document) {
    PlotEdges edges{0, 0};
    for (const std::string& tag : openingTags(document, "line")) {
        const double low = std::min(number(tag, "y1"), number(tag, "y2"));
        const double high = std::max(number(tag, "y1"), number(tag, "y2"));
        if (number(tag, "x1") == number(tag, "x2") && high - low > edges.bottom - edges.top) {
            edges = {low, high};
        }
    }
    return edges;
}

// Bars are the rects with a title, a baseline's outlined (not filled); the zero panel's bar is
// the one whose title starts with "value 0 ".
struct Bar {
    std::string tag;
    std::string title;
    bool outlined;
};

std::vector<Bar> bars(const std::string& document) {
    std::vector<Bar> found;
    const std::string marker = "<title>";
    for (const std::string& tag : openingTags(document, "rect")) {
        const std::size_t end = document.find(tag) + tag.size();
        // A title counts only when it follows the opening tag directly, so rects without one, such
        // as a background, are passed over.
        if (document.compare(end, marker.size(), marker) == 0) {
            const std::size_t first = end + marker.size();
            found.push_back({tag, document.substr(first, document.find('<', first) - first),
                             attribute(tag, "fill") == "none"});
        }
    }
    return found;
}

// The label at the top of the value axis: of the numbers written right-aligned, the highest in
// the column nearest the plot (the zero panel's own scale stands left of it).
std::string topAxisLabel(const std::string& document) {
    // Points into texts, so that vector must stay unchanged until the label has been copied out.
    const Element* top = nullptr;
    const std::vector<Element> texts = elements(document, "text");
    for (const Element& text : texts) {
        // A percent sign or a letter rules a text out, which leaves the bare numbers of the
        // scales.
        const bool numeric =
            !text.text.empty() && text.text.find_first_not_of("0123456789.") == std::string::npos;
        if (!numeric || attribute(text.tag, "text-anchor") != "end") {
            continue;
        }
        const double x = number(text.tag, "x");
        // A larger x wins whatever its y. Only within the same column does the smaller y, the
        // higher label, decide.
        if (top == nullptr || x > number(top->tag, "x") ||
            (x == number(top->tag, "x") && number(text.tag, "y") < number(top->tag, "y"))) {
            top = &text;
        }
    }
    return top == nullptr ? std::string() : top->text;
}

// The first six numbers are the lower and upper bounds of Grav, Temp and Rad, the last three the
// terraforming amounts. Bounds of -1 and -1 mean immune, as Temp is here.
const InputNumbers kSample{15, 85, -1, -1, 10, 90, 5, 0, 0};
const InputNumbers kDefaults{30, 70, 30, 70, 30, 70, 0, 0, 0};
const InputNumbers kWidest{0, 100, 0, 100, 0, 100, 0, 0, 0};
const InputNumbers kNothingHabitable{0, 1, 0, 1, 0, 1, 0, 0, 0};
// Only the planets (50, 50, 50): shares of about 0.000125%.
const InputNumbers kOnePointRanges{50, 50, 50, 50, 50, 50, 0, 0, 0};
// Only the planet (1, 1, 50), whose weight is 1: the smallest share there is, 1.2e-6%.
const InputNumbers kLightestPlanet{1, 1, 1, 1, 50, 50, 0, 0, 0};

// Small shares and scales are where a general number format switches to exponents.
TEST(SvgChart, NeverWritesANumberInScientificNotation) {
    // Besides exponents such as 5e-05 this finds nan and inf in either case, which are no valid
    // coordinates either.
    const std::regex exponent("[0-9]e[-+]?[0-9]|nan|inf", std::regex::icase);
    const InputNumbers designs[] = {kSample,           kDefaults,       kWidest,
                                    kNothingHabitable, kOnePointRanges, kLightestPlanet};
    // No value lets the chart choose its top. The fixed ones run from 1e-7, below the smallest
    // share of 1.2e-6%, to 250, which is more than a share can reach.
    const std::optional<double> tops[] = {std::nullopt, 1e-7, 0.00003, 0.7, 250};
    for (const InputNumbers& numbers : designs) {
        const SurveyedDesign current = design(numbers);
        const SurveyedDesign pinned = design(kLightestPlanet);
        for (const std::optional<double> top : tops) {
            // The cast gives both list elements the same type; a plain nullptr beside a pointer
            // would keep the list's type from being deduced.
            for (const SurveyedDesign* baseline :
                 {static_cast<const SurveyedDesign*>(nullptr), &pinned}) {
                const std::string document = chart(current, baseline, {top});
                std::smatch match;
                ASSERT_FALSE(std::regex_search(document, match, exponent))
                    << "'" << match.str() << "' in the chart of " << captionOf(current)
                    << " with top " << (top ? formatGeneral(*top) : "auto")
                    << (baseline ? " and a baseline" : "");
            }
        }
    }
}

TEST(SvgChart, IsWellFormedWithEveryPart) {
    const SurveyedDesign current = design(kSample, "a <name> & \"quotes\"");
    // The names put markup characters and invalid bytes through the caption, since either could
    // break the XML if copied as they stand.
    const SurveyedDesign pinned = design(kNothingHabitable, "bytes \xff\xfe that are not UTF-8");
    expectWellFormedXml(chart(current), "the chart of one design");
    expectWellFormedXml(chart(current, &pinned, {0.5}), "a chart with a baseline and a top");
    expectWellFormedXml(chart(pinned), "the chart of a design with nothing habitable");
}

TEST(SvgChart, ScalesToTheTallestBarOfEitherDesign) {
    const struct {
        InputNumbers current;
        InputNumbers baseline;
    } cases[] = {
        {kSample, kDefaults},  // the design's bars are the taller
        {kDefaults, kSample},  // the baseline's bars are the taller
        {kWidest, kLightestPlanet},
    };
    for (const auto& c : cases) {
        const SurveyedDesign current = design(c.current);
        const SurveyedDesign pinned = design(c.baseline);
        const std::string document = chart(current, &pinned);
        const std::string what = captionOf(current) + " against " + captionOf(pinned);
        const PlotEdges plot = plotEdges(document);
        const double tallest =
            std::max(largestBar(current.histogram), largestBar(pinned.histogram));
        // Starts at the bottom edge, the y of a bar without height, and moves up to the smallest y
        // found.
        double highest = plot.bottom;
        for (const Bar& bar : bars(document)) {
            highest = std::min(highest, number(bar.tag, "y"));
        }
        EXPECT_GE(highest, plot.top) << what;
        // The top of the scale is at most one tick step (a fifth of the axis or so) above the
        // tallest bar, so the tallest bar fills most of the plot.
        EXPECT_LT(highest, plot.top + (plot.bottom - plot.top) * 0.5)
            << what << ", tallest " << tallest;
        // White strokes mark a cut bar, and a scale chosen to fit both designs has nothing to cut.
        EXPECT_EQ(document.find("stroke=\"white\""), std::string::npos)
            << "a bar is cut in " << what;
    }
}

TEST(SvgChart, CutsTheBarsAboveAFixedTopAndMarksEachCut) {
    const SurveyedDesign current = design(kSample);
    // The tops are chosen to include decimal fractions such as 0.7 and 1.2, whose labels must read
    // back as the same number below.
    for (const double top : {0.2, 0.7, 0.8, 1.2, 5.0}) {
        const std::string document = chart(current, nullptr, {top});
        const PlotEdges plot = plotEdges(document);
        std::size_t above = 0;
        for (std::size_t value = 1; value < current.histogram.size(); ++value) {
            // A bar that just reaches the top is not cut, so the comparison is strict.
            above += shareInPercent(current.histogram[value]) > top ? 1U : 0U;
        }
        std::size_t cuts = 0;
        // Resuming one character after each match counts every stroke once: three bars above the
        // top must give six.
        for (std::size_t at = document.find("stroke=\"white\""); at != std::string::npos;
             at = document.find("stroke=\"white\"", at + 1)) {
            ++cuts;
        }
        EXPECT_EQ(cuts, 2 * above)
            << "two strokes across each of the " << above << " bars above a top of " << top;
        // A cut bar has to end at the plot's edge; one drawn at its full height would have a y
        // above it.
        for (const Bar& bar : bars(document)) {
            EXPECT_GE(number(bar.tag, "y"), plot.top) << bar.tag << ", top " << top;
        }
        const std::string label = topAxisLabel(document);
        ASSERT_FALSE(label.empty()) << "no label at the top " << top;
        // The label is parsed and compared as a number, so the way it is written is free but its
        // value must not be rounded.
        EXPECT_DOUBLE_EQ(std::stod(label), top);
    }
}

// Value 0 usually holds most of the grid; on the bars' scale it would flatten the rest.
TEST(SvgChart, DrawsValueZeroOnItsOwnScale) {
    for (const InputNumbers& numbers : {kSample, kDefaults, kWidest, kNothingHabitable}) {
        const SurveyedDesign current = design(numbers);
        const std::string document = chart(current);
        const PlotEdges plot = plotEdges(document);
        const double share = shareInPercent(current.histogram[0]);
        const std::vector<Bar> found = bars(document);
        const auto panel = std::find_if(found.begin(), found.end(), [](const Bar& bar) {
            return bar.title.starts_with("value 0 ");
        });
        ASSERT_NE(panel, found.end()) << "no bar for value 0 in " << captionOf(current);
        // The panel's scale runs from 0 to 100%, so a share of 75% must fill three quarters of the
        // plot's height. The tolerance allows for coordinates rounded to thousandths.
        EXPECT_NEAR(number(panel->tag, "height"), (plot.bottom - plot.top) * share / 100, 1e-3)
            << captionOf(current);
        // Two decimals would turn 0.004% into 0.00% and 99.997% into 100.00%, which would claim
        // none or all of the grid. Such shares are written as a bound instead, while an exact 0 or
        // 100 keeps its plain form. The sign is expected escaped because the search runs on the
        // raw SVG text.
        std::string label = formatFixed(share, 2) + "%";
        if (share > 0 && share < 0.005) {
            label = "&lt;0.01%";
        } else if (share >= 99.995 && share < 100) {
            label = "&gt;99.99%";
        }
        EXPECT_NE(document.find(">" + label + "</text>"), std::string::npos)
            << "no label " << label << " in " << captionOf(current);
        EXPECT_GE(number(panel->tag, "y"), plot.top) << captionOf(current);
    }
}

TEST(SvgChart, DrawsABaselineAsOutlinedBarsNamedInTheLegend) {
    const SurveyedDesign current = design(kSample, "sample");
    const SurveyedDesign pinned = design(kDefaults, "defaults");
    const std::string document = chart(current, &pinned);
    std::size_t nonZeroBars = 0;
    // Outlines are expected only where the baseline has a share, while the design itself gets a
    // bar for each value even when it is empty.
    for (std::size_t value = 1; value < pinned.histogram.size(); ++value) {
        nonZeroBars += pinned.histogram[value] != 0 ? 1U : 0U;
    }
    const std::vector<Bar> found = bars(document);
    const auto outlined =
        std::count_if(found.begin(), found.end(), [](const Bar& bar) { return bar.outlined; });
    EXPECT_EQ(static_cast<std::size_t>(outlined), nonZeroBars + 1) << "bars 1..100 and value 0";
    // The filled bars are the design's own: 100 for the values 1 to 100 and one for value 0.
    EXPECT_EQ(found.size() - static_cast<std::size_t>(outlined), 101U);
    EXPECT_NE(
        document.find(">defaults: Grav 30 70, Temp 30 70, Rad 30 70, Terra 0 0 0 (baseline)<"),
        std::string::npos);
    EXPECT_NE(document.find(">sample: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0<"),
              std::string::npos);
    EXPECT_EQ(chart(current).find("baseline"), std::string::npos);
}

// A long name in the legend is cut short before it runs into the figures on the right; the
// numbers stay whole, and the whole caption is the text's tooltip.
TEST(SvgChart, CutsALongNameBeforeTheLegendsFigures) {
    // The ending after the 80 letters is the part that must vanish from the shown text but stay in
    // the tooltip.
    const SurveyedDesign current = design(kSample, std::string(80, 'N') + " the end");
    const SurveyedDesign pinned = design(kDefaults, "defaults");
    const std::string document = chart(current, &pinned);
    // Matches the caption and the figures written on the same line, and captures the caption's
    // font size, its shown text, its tooltip and the figures. The caption's size is captured and
    // not fixed, as its width below depends on it.
    const std::regex legend(
        "<text x=\"42\" y=\"54\" text-anchor=\"start\" font-size=\"(\\d+)\">"
        "([^<]*)<title>([^<]*)</title></text>\n<text x=\"940\" y=\"54\" "
        "text-anchor=\"end\" font-size=\"12\">([^<]*)</text>");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(document, found, legend)) << document.substr(0, 1200);
    const std::string shown = found[2];
    EXPECT_EQ(found[3], captionOf(current));
    EXPECT_TRUE(shown.ends_with("\u2026: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0"))
        << shown;
    // The caption runs right from x 42, while the figures end at x 940 and run left. Figures 200
    // wide would start at 740, and the caption has to end before that.
    const double captionEnd = 42 + estimatedTextWidth(shown, std::stod(found[1]));
    const double figuresStart = 940 - estimatedTextWidth(found[4].str(), 12);
    EXPECT_LT(captionEnd, figuresStart) << shown << " | " << found[4];
    expectWellFormedXml(document, "the chart with a long name");
}

TEST(SvgChart, EscapesTheCaption) {
    const std::string document = chart(design(kSample, "<script> & \"x\""));
    // The quotes are escaped too, and the numbers right after them show that the name was not cut
    // short.
    EXPECT_NE(document.find("&lt;script&gt; &amp; &quot;x&quot;: Grav 15 85"), std::string::npos);
    EXPECT_EQ(document.find("<script>"), std::string::npos);
}

// U+FFFE and U+FFFF are no XML characters: a name holding them once made a chart that no XML
// parser (xmllint, a browser) would read.
TEST(SvgChart, StaysWellFormedForANameWithNonCharacters) {
    // The bytes are U+FFFE, U+FFFF and the control character 1. Each is expected back as U+FFFD,
    // so three odd characters leave three replacements and the words around them stay.
    const std::string document = chart(design(kSample, "odd \xEF\xBF\xBE\xEF\xBF\xBF\x01 name"));
    expectWellFormedXml(document, "the chart of a name with U+FFFE, U+FFFF and a control");
    EXPECT_NE(document.find("odd \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD name"), std::string::npos);
}

}  // namespace
}  // namespace habcalc

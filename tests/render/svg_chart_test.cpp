#include "render/svg_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>

#include "model/input_numbers.h"
#include "render/number_format.h"
#include "summary/survey_summary.h"
#include "survey/survey.h"
#include "svg_inspection.h"

namespace habcalc {
namespace {

using testing::attribute;
using testing::expectWellFormedXml;
using testing::openingTags;

// The plot's top and bottom edges and the baseline's colour, as the chart draws them.
constexpr double kPlotTop = 100;
constexpr double kPlotBottom = 480;
constexpr const char* kBaselineStroke = "stroke=\"#d95f02\"";

ChartDesign design(const InputNumbers& numbers, std::string_view name = {}) {
    const HabHistogram histogram = surveyHistogram(profileFromNumbers(numbers));
    return {histogram, summarize(histogram), designCaption(numbers, name)};
}

std::string chart(const ChartDesign& current, const ChartDesign* baseline = nullptr,
                  ChartOptions options = {}) {
    std::ostringstream out;
    writeSvgChart(out, current, baseline, options);
    return out.str();
}

double largestBar(const HabHistogram& histogram) {
    double largest = 0;
    for (std::size_t value = 1; value < histogram.size(); ++value) {
        largest = std::max(largest, shareInPercent(histogram[value]));
    }
    return largest;
}

// Bars are the rects with a title; the zero panel's bar is the one whose title says value 0.
struct Bar {
    std::string tag;
    bool outlined;
};

std::vector<Bar> bars(const std::string& document) {
    std::vector<Bar> found;
    const std::string marker = "><title>";
    for (const std::string& tag : openingTags(document, "rect")) {
        const std::size_t at = document.find(tag);
        if (document.compare(at + tag.size() - 1, marker.size(), marker) == 0) {
            found.push_back({tag, tag.find(kBaselineStroke) != std::string::npos});
        }
    }
    return found;
}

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
    const std::regex exponent("[0-9]e[-+]?[0-9]|nan|inf", std::regex::icase);
    const InputNumbers designs[] = {kSample,           kDefaults,       kWidest,
                                    kNothingHabitable, kOnePointRanges, kLightestPlanet};
    const std::optional<double> tops[] = {std::nullopt, 1e-7, 0.00003, 0.7, 250};
    for (const InputNumbers& numbers : designs) {
        const ChartDesign current = design(numbers);
        const ChartDesign pinned = design(kLightestPlanet);
        for (const std::optional<double> top : tops) {
            for (const ChartDesign* baseline :
                 {static_cast<const ChartDesign*>(nullptr), &pinned}) {
                const std::string document = chart(current, baseline, {top});
                std::smatch match;
                ASSERT_FALSE(std::regex_search(document, match, exponent))
                    << "'" << match.str() << "' in the chart of " << current.caption << " with top "
                    << (top ? formatGeneral(*top) : "auto") << (baseline ? " and a baseline" : "");
            }
        }
    }
}

TEST(SvgChart, IsWellFormedWithEveryPart) {
    const ChartDesign current = design(kSample, "a <name> & \"quotes\"");
    const ChartDesign pinned = design(kNothingHabitable, "bytes \xff\xfe that are not UTF-8");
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
        const ChartDesign current = design(c.current);
        const ChartDesign pinned = design(c.baseline);
        const std::string document = chart(current, &pinned);
        const double tallest =
            std::max(largestBar(current.histogram), largestBar(pinned.histogram));
        double highest = kPlotBottom;
        for (const Bar& bar : bars(document)) {
            highest = std::min(highest, std::stod(attribute(bar.tag, "y")));
        }
        EXPECT_GE(highest, kPlotTop) << current.caption << " against " << pinned.caption;
        // The top of the scale is at most one tick step (a fifth of the axis or so) above the
        // tallest bar, so the tallest bar fills most of the plot.
        EXPECT_LT(highest, kPlotTop + (kPlotBottom - kPlotTop) * 0.5)
            << current.caption << " against " << pinned.caption << ", tallest " << tallest;
        EXPECT_EQ(document.find("stroke=\"white\""), std::string::npos)
            << "a bar is cut in " << current.caption;
    }
}

TEST(SvgChart, CutsTheBarsAboveAFixedTopAndMarksEachCut) {
    const ChartDesign current = design(kSample);
    for (const double top : {0.2, 0.7, 0.8, 1.2, 5.0}) {
        const std::string document = chart(current, nullptr, {top});
        std::size_t above = 0;
        for (std::size_t value = 1; value < current.histogram.size(); ++value) {
            above += shareInPercent(current.histogram[value]) > top ? 1U : 0U;
        }
        std::size_t cuts = 0;
        for (std::size_t at = document.find("stroke=\"white\""); at != std::string::npos;
             at = document.find("stroke=\"white\"", at + 1)) {
            ++cuts;
        }
        EXPECT_EQ(cuts, 2 * above)
            << "two strokes across each of the " << above << " bars above a top of " << top;
        for (const Bar& bar : bars(document)) {
            EXPECT_GE(std::stod(attribute(bar.tag, "y")), kPlotTop) << bar.tag << ", top " << top;
        }
        const std::regex topLabel(
            "<text x=\"188\" y=\"104\" text-anchor=\"end\" "
            "font-size=\"12\">([0-9.]+)</text>");
        std::smatch match;
        ASSERT_TRUE(std::regex_search(document, match, topLabel)) << "no label at the top " << top;
        EXPECT_DOUBLE_EQ(std::stod(match[1]), top);
    }
}

// Value 0 usually holds most of the grid; on the bars' scale it would flatten the rest.
TEST(SvgChart, DrawsValueZeroOnItsOwnScale) {
    for (const InputNumbers& numbers : {kSample, kDefaults, kWidest, kNothingHabitable}) {
        const ChartDesign current = design(numbers);
        const std::string document = chart(current);
        const double share = shareInPercent(current.histogram[0]);
        const std::vector<Bar> found = bars(document);
        // The panel's bar is the one wider than the 100 narrow ones.
        const auto panel = std::find_if(found.begin(), found.end(), [](const Bar& bar) {
            return !bar.outlined && std::stod(attribute(bar.tag, "width")) > 20;
        });
        ASSERT_NE(panel, found.end()) << "no bar for value 0 in " << current.caption;
        EXPECT_NEAR(std::stod(attribute(panel->tag, "height")),
                    (kPlotBottom - kPlotTop) * share / 100, 1e-3)
            << current.caption;
        std::string label = formatFixed(share, 2) + "%";
        if (share > 0 && share < 0.005) {
            label = "&lt;0.01%";
        } else if (share >= 99.995 && share < 100) {
            label = "&gt;99.99%";
        }
        EXPECT_NE(document.find(">" + label + "</text>"), std::string::npos)
            << "no label " << label << " in " << current.caption;
        EXPECT_GE(std::stod(attribute(panel->tag, "y")), kPlotTop) << current.caption;
    }
}

TEST(SvgChart, DrawsABaselineAsOutlinedBarsNamedInTheLegend) {
    const ChartDesign current = design(kSample, "sample");
    const ChartDesign pinned = design(kDefaults, "defaults");
    const std::string document = chart(current, &pinned);
    std::size_t nonZeroBars = 0;
    for (std::size_t value = 1; value < pinned.histogram.size(); ++value) {
        nonZeroBars += pinned.histogram[value] != 0 ? 1U : 0U;
    }
    const std::vector<Bar> found = bars(document);
    const auto outlined =
        std::count_if(found.begin(), found.end(), [](const Bar& bar) { return bar.outlined; });
    EXPECT_EQ(static_cast<std::size_t>(outlined), nonZeroBars + 1) << "bars 1..100 and value 0";
    EXPECT_EQ(found.size() - static_cast<std::size_t>(outlined), 101U);
    EXPECT_NE(
        document.find(">defaults: Grav 30 70, Temp 30 70, Rad 30 70, Terra 0 0 0 (baseline)<"),
        std::string::npos);
    EXPECT_NE(document.find(">sample: Grav 15 85, Temp -1 -1, Rad 10 90, Terra 5 0 0<"),
              std::string::npos);
    EXPECT_EQ(chart(current).find("baseline"), std::string::npos);
}

TEST(DesignCaption, GivesTheNineNumbersAfterTheName) {
    const struct {
        InputNumbers numbers;
        const char* name;
        const char* caption;
    } cases[] = {
        {kSample, "", "Grav 15 85, Temp -1 -1, Rad 10 90, Terra 5 0 0"},
        {kSample, "wide", "wide: Grav 15 85, Temp -1 -1, Rad 10 90, Terra 5 0 0"},
        {{80, 20, -1, 5, 250, 40, -1, 32767, -32768},
         "",
         "Grav 80 20, Temp -1 5, Rad 250 40, Terra -1 32767 -32768"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(designCaption(c.numbers, c.name), c.caption);
    }
}

TEST(SvgChart, EscapesTheCaption) {
    const std::string document = chart(design(kSample, "<script> & \"x\""));
    EXPECT_NE(document.find("&lt;script&gt; &amp; &quot;x&quot;: Grav 15 85"), std::string::npos);
    EXPECT_EQ(document.find("<script>"), std::string::npos);
}

}  // namespace
}  // namespace habcalc

#include "render/sensitivity_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "render/change_text.h"
#include "render/sensitivity_table.h"
#include "svg_inspection.h"

namespace habcalc {
namespace {

using testing::attribute;
using testing::expectWellFormedXml;
using testing::number;

std::string chartOf(const Sensitivity& sensitivity) {
    std::ostringstream out;
    writeSensitivityChart(out, sensitivity);
    return out.str();
}

// A bar: a rect's opening tag and its tooltip.
struct Bar {
    std::string tag;
    std::string title;
};

// The bars: the rects that carry a tooltip, in document order.
std::vector<Bar> barsOf(const std::string& document) {
    std::vector<Bar> bars;
    const std::string open = "><title>";
    for (std::size_t at = document.find(open); at != std::string::npos;
         at = document.find(open, at + 1)) {
        const std::size_t tag = document.rfind("<rect ", at);
        const std::size_t title = at + open.size();
        bars.push_back({document.substr(tag, at + 1 - tag),
                        document.substr(title, document.find("</title>", title) - title)});
    }
    return bars;
}

// One bar per change that changes the design, in the table's order, titled in words with the
// table's cell; its length follows the change and its colour whether the change is better.
TEST(SensitivityChart, DrawsABarPerChangeTitledInWords) {
    // Grav near 0 (a step stopped there), Temp immune, Rad's terraforming off.
    const Sensitivity sensitivity =
        surveySensitivity(surveyDesign({"a <b> & c", {3, 60, -1, -1, 40, 60, 2, 0, -1}}),
                          raising(SummaryFigure::kHabitableShare));
    const std::string document = chartOf(sensitivity);
    expectWellFormedXml(document, "the sensitivity chart");
    EXPECT_NE(document.find(">a &lt;b&gt; &amp; c: Grav 3 60,"), std::string::npos);
    EXPECT_NE(document.find(">The change in habitable for each change of the design<"),
              std::string::npos);
    EXPECT_NE(document.find(">* the step stops at the end"), std::string::npos);

    const std::vector<Bar> bars = barsOf(document);
    std::size_t bar = 0;
    for (const SensitivityEntry& entry : sensitivity.entries) {
        if (entry.result.outcome != ChangeOutcome::kChanged) {
            continue;
        }
        ASSERT_LT(bar, bars.size());
        const std::string words =
            changeWords(entry.change, sensitivity.design.design.numbers, entry.result.numbers);
        EXPECT_EQ(bars[bar].title, words + ": " + changeCellText(entry)) << words;
        const double change = *entry.figureChange;
        EXPECT_EQ(attribute(bars[bar].tag, "fill"), change > 0 ? "#3a7ca5" : "#d95f02") << words;
        EXPECT_EQ(number(bars[bar].tag, "width") == 0, change == 0) << words;
        ++bar;
    }
    EXPECT_EQ(bar, bars.size());
    EXPECT_NE(document.find("<title>Grav lower bound 3 to 0: "), std::string::npos);
    EXPECT_NE(document.find("<title>Grav made immune: "), std::string::npos);
    EXPECT_NE(document.find("<title>Rad terraforming switched on: "), std::string::npos);
}

// A figure that is lower where it is better colours a rise orange.
TEST(SensitivityChart, ColoursByTheObjectivesDirection) {
    const Sensitivity sensitivity =
        surveySensitivity(surveyDesign({"narrow", {40, 60, 45, 55, 40, 60, 0, 0, 0}}),
                          {SummaryFigure::kHabitableShare, Direction::kLower});
    std::size_t widenings = 0;
    for (const Bar& bar : barsOf(chartOf(sensitivity))) {
        if (bar.title.find("lower bound 40 to 35") != std::string::npos) {
            EXPECT_EQ(attribute(bar.tag, "fill"), "#d95f02") << bar.title;
            ++widenings;
        }
    }
    EXPECT_EQ(widenings, 2u) << "Grav's and Rad's lower bound";
}

}  // namespace
}  // namespace habcalc

/*
 * Checks the chart that draws a design's figures while one of its numbers runs through a range.
 * The helper drawn surveys the sweep and writes its chart, keeping the rows beside the document so
 * that each test can compare what is drawn with the figures it came from. Positions are checked
 * through valueAxisOf, which recovers the scale from the axis labels, so the tests need not know
 * the chart's layout.
 */
#include "render/sweep_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "render/number_format.h"
#include "render/text_join.h"
#include "svg_inspection.h"

namespace habcalc {
namespace {

using testing::attribute;
using testing::Element;
using testing::elements;
using testing::expectWellFormedXml;
using testing::number;
using testing::openingTags;

// The tests sweep its Grav bounds, 40 and 60, which are numbers 0 and 1.
const Design kNarrow{"narrow", {40, 60, 45, 55, 40, 60, 0, 0, 0}};

struct Drawn {
    std::vector<SweepRow> rows;
    std::string document;
};

// The rows handed to the writer are the ones returned, so an expected figure can be read from them
// without a second survey.
Drawn drawn(const Design& design, const SweepRange& range, ChartOptions options = {},
            std::vector<const Figure*> figures = chartFigures()) {
    Drawn chart{surveySweep(design, range), {}};
    std::ostringstream out;
    writeSweepChart(out, design, range, chart.rows, figures, options);
    chart.document = out.str();
    return chart;
}

// The columns that answer a pointer: one per swept value, in order, each titled with the value
// and the figures of its design.
TEST(SweepChart, HasAColumnPerValueTitledWithItsFigures) {
    // Number 1, the Grav upper bound, runs from 50 to 80 in steps of 5, which makes seven columns:
    // 50, 55 and so on up to 80.
    const SweepRange range{1, 50, 80, 5};
    const Drawn chart = drawn(kNarrow, range);
    expectWellFormedXml(chart.document, "the sweep chart");
    std::vector<Element> columns;
    for (const Element& rect : elements(chart.document, "rect")) {
        // Only the columns carry data-value; it tells them from the chart's other rects.
        if (!attribute(rect.tag, "data-value").empty()) {
            columns.push_back(rect);
        }
    }
    const std::vector<std::int16_t> values = sweepValues(range);
    ASSERT_EQ(columns.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(attribute(columns[i].tag, "data-value"), std::to_string(values[i]));
        const SurveySummary& summary = chart.rows[i].design.summary;
        const std::string title = joined(
            {"<title>Grav upper bound ", std::to_string(values[i]), ": habitable ",
             formatFixed(summary.habitableShare, 2), "%, average ", formatFixed(summary.average, 2),
             ", average habitable ", formatFixed(summary.averageHabitable, 2)});
        EXPECT_NE(chart.document.find(title), std::string::npos) << title;
    }
    EXPECT_NE(chart.document.find(">Figures as the Grav upper bound runs from 50 to 80<"),
              std::string::npos);
}

// The y of a value on the value axis, from the axis's own ticks.
struct ValueAxis {
    double zeroY;
    double top;
    double topY;

    // Linear between the two known labels. With 0 at y 400 and a top of 60 at y 100, the value 30
    // lies at 400 - 300 * 30 / 60 = 250.
    double y(double value) const { return zeroY + (topY - zeroY) * value / top; }
};

ValueAxis valueAxisOf(const std::string& document) {
    // A label that is never found leaves its y as NaN, so comparisons with a position worked out
    // from it fail.
    ValueAxis axis{NAN, 0, NAN};
    for (const Element& text : elements(document, "text")) {
        if (attribute(text.tag, "text-anchor") != "end") {
            continue;
        }
        // Every text anchored at its end is taken for an axis label here, and std::stod throws if
        // one does not start with a number.
        const double value = std::stod(text.text);
        // A label's baseline sits 4 below its tick, so this gives the y of the tick itself.
        const double y = number(text.tag, "y") - 4;
        if (value == 0) {
            axis.zeroY = y;
        } else if (value > axis.top) {
            axis.top = value;
            axis.topY = y;
        }
    }
    return axis;
}

// Each figure is one line whose points lie at its values, broken where it is not a number (the
// average over habitable planets of a design with none).
TEST(SweepChart, DrawsEachFigureAtItsValuesBrokenWhereItIsNotANumber) {
    // Both Rad bounds are 0 and the sweep moves the upper one, number 5, from 0 to 10. The first
    // design has no habitable planet, so the line of the habitable average has to start late.
    const Design design{"", {40, 60, 45, 55, 0, 0, 0, 0, 0}};
    const SweepRange range{5, 0, 10, 1};
    const Drawn chart = drawn(design, range);
    const ValueAxis axis = valueAxisOf(chart.document);
    ASSERT_GT(axis.top, 0);
    const std::vector<std::string> paths = openingTags(chart.document, "path");
    const std::vector<const Figure*> figures = chartFigures();
    ASSERT_EQ(paths.size(), figures.size());
    for (std::size_t f = 0; f < figures.size(); ++f) {
        std::string expected;
        bool drawing = false;
        for (const SweepRow& row : chart.rows) {
            const SurveyedDesign& swept = row.design;
            const double value = figureValue(*figures[f], swept.summary);
            if (std::isnan(value)) {
                drawing = false;
                continue;
            }
            // The first point after a gap starts a new piece with M, and those that follow
            // continue it with L. Values of NaN, 3, 4, NaN, 5 give "MLM".
            expected += drawing ? "L" : "M";
            drawing = true;
        }
        std::string moves = attribute(paths[f], "d");
        // Dropping the coordinates leaves just the commands, which show where the line is broken.
        std::erase_if(moves, [](char c) { return c != 'M' && c != 'L'; });
        EXPECT_EQ(moves, expected) << figures[f]->column;
    }
    // Without a NaN in the sweep the check of broken lines would pass without testing a break.
    ASSERT_TRUE(std::isnan(chart.rows.front().design.summary.averageHabitable))
        << "the sweep should start with a design without a habitable planet";
    // The habitable share's dots, one per value, at its values.
    const std::size_t start = chart.document.find(paths[0]);
    // The dots are looked for from the first path to the end of its group, which keeps the other
    // figures' circles out of the count. This relies on the habitable share being the first figure
    // drawn.
    const std::string dots =
        chart.document.substr(start, chart.document.find("</g>", start) - start);
    const std::vector<std::string> circles = openingTags(dots, "circle");
    ASSERT_EQ(circles.size(), chart.rows.size());
    for (std::size_t i = 0; i < circles.size(); ++i) {
        EXPECT_NEAR(number(circles[i], "cy"), axis.y(chart.rows[i].design.summary.habitableShare),
                    0.002)
            << i;
    }
}

TEST(SweepChart, MarksTheDesignsValueOrSaysItLiesOutsideTheSweep) {
    // The design's 60 is one of the values 40, 50, 60, 70 and 80, while the sweep from 70 to 90
    // below leaves it out.
    const Drawn inside = drawn(kNarrow, {1, 40, 80, 10});
    EXPECT_NE(inside.document.find(">design: 60<"), std::string::npos);
    EXPECT_EQ(inside.document.find("outside the sweep"), std::string::npos);
    const Drawn outside = drawn(kNarrow, {1, 70, 90, 10});
    EXPECT_EQ(outside.document.find(">design: 60<"), std::string::npos);
    EXPECT_NE(outside.document.find(">the design's Grav upper bound is 60, outside the sweep<"),
              std::string::npos);
    // Start and end are the same here, so the value axis has no horizontal span to divide by.
    expectWellFormedXml(drawn(kNarrow, {1, 60, 60, 1}).document, "a sweep of one value");
}

TEST(SweepChart, TakesAFixedTopAndTheFiguresAskedFor) {
    // The lower Grav bound is swept with a fixed top of 2.5 and a single figure, and the name
    // holds an ampersand to test escaping.
    const Drawn chart =
        drawn({"a & b", kNarrow.numbers}, {0, 30, 50, 5}, {2.5}, {figureWithColumn("tenth_10")});
    expectWellFormedXml(chart.document, "a chart of one figure");
    // The highest axis label must be the requested top itself and not a rounder number near it.
    EXPECT_EQ(valueAxisOf(chart.document).top, 2.5);
    EXPECT_EQ(openingTags(chart.document, "path").size(), 1u);
    EXPECT_NE(chart.document.find(">tenth 10 (90% to 100%)<"), std::string::npos)
        << "named in words";
    EXPECT_NE(chart.document.find(">a &amp; b: Grav 40 60,"), std::string::npos);
    EXPECT_NE(chart.document.find("clip-path=\"url(#plot-area)\""), std::string::npos)
        << "lines above the top are cut";
}

}  // namespace
}  // namespace habcalc

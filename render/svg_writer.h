#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace habcalc {

// The pieces of the SVG documents the chart and the map write: the document around them, and
// elements as texts, each without a line end so that a caller can put several on one line.

// The colours the pictures share, so that the chart, the sweep chart and the map read as one set.
inline constexpr std::string_view kSvgInkColour = "#333333";       // axes, ticks, labels
inline constexpr std::string_view kSvgGridLineColour = "#dddddd";  // grid lines behind a plot
inline constexpr std::string_view kSvgNoteColour = "#555555";      // notes and marks in grey

// A coordinate or length to a thousandth of a unit, in fixed notation without trailing zeros:
// "480", "12.5", "0.001"; never in scientific notation (a general format would write the height
// of a bar of a tiny share as "5e-05"). Allocates.
std::string svgNumber(double value);

// One attribute of an element: its name and its value as written, a number as svgNumber writes
// it. A text value must already be escaped (see xmlEscaped).
struct SvgAttribute {
    SvgAttribute(std::string_view attributeName, std::string_view text);
    SvgAttribute(std::string_view attributeName, double number);
    SvgAttribute(std::string_view attributeName, int number);

    std::string_view name;
    std::string value;
};

using SvgAttributes = std::initializer_list<SvgAttribute>;

struct SvgPoint {
    double x;
    double y;
};

struct SvgBox {
    double x;
    double y;
    double width;
    double height;
};

// The XML declaration, the opening of a standalone SVG document of `width` x `height` user units
// (its viewBox) in a sans-serif font, and its white background, each on a line of its own.
void beginSvgDocument(std::ostream& out, double width, double height);

// The closing of the document and its line end; flushes.
void endSvgDocument(std::ostream& out);

// <name a="1" b="x"/>, the attributes in the order given. Allocates, as do the texts below.
std::string svgElement(std::string_view name, SvgAttributes attributes);

// The opening tag alone, <name a="1">, for an element whose content follows.
std::string svgStartTag(std::string_view name, SvgAttributes attributes);

// <line x1=".." y1=".." x2=".." y2=".." style.../>
std::string svgLine(SvgPoint from, SvgPoint to, SvgAttributes style);

// <rect x=".." y=".." width=".." height=".." style.../>
std::string svgRect(const SvgBox& box, SvgAttributes style);

// The same rect with a tooltip: <rect ...><title>title</title></rect>. `title` must already be
// escaped.
std::string svgTitledRect(const SvgBox& box, SvgAttributes style, std::string_view title);

// <text x=".." y=".." style...>text</text>. `text` must already be escaped.
std::string svgText(SvgPoint at, SvgAttributes style, std::string_view text);

// Text at `fontSize` that must fit `width`: `shown`, in a smaller size (down to 8) when even it
// is wider than that by estimatedTextWidth, and `whole` as its tooltip when the two differ:
// <text x=".." y=".." text-anchor="anchor" font-size="..">shown<title>whole</title></text>.
// Neither text is escaped yet; both are here.
std::string svgFittedText(SvgPoint at, std::string_view anchor, int fontSize, double width,
                          std::string_view shown, std::string_view whole);

// Text that reads upward, centred on `at`, as the title of a vertical axis: <text x=".." y=".."
// text-anchor="middle" font-size=".." transform="rotate(-90 x y)">text</text>.
std::string svgUpwardText(SvgPoint at, int fontSize, std::string_view text);

}  // namespace habcalc

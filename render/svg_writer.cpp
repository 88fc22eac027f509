/*
 * Builds SVG elements as strings from a name, attribute lists and content. The element functions
 * start from openTag, which leaves the tag unfinished so that each can close it as empty or go on
 * with content. Numbers turn into text when an SvgAttribute is constructed, so one loop appends
 * attributes of any kind. A document needs beginSvgDocument before its elements and endSvgDocument
 * after them.
 */
#include "render/svg_writer.h"

#include <algorithm>
#include <cmath>

#include "render/number_format.h"
#include "render/text_width.h"
#include "render/xml_text.h"

namespace habcalc {
namespace {

constexpr int kNumberDecimals = 3;
constexpr int kSmallestFontSize = 8;

// Values are put between double quotes unescaped, so a quote inside one would end the attribute
// early.
void appendAttributes(std::string& tag, SvgAttributes attributes) {
    for (const SvgAttribute& attribute : attributes) {
        tag += ' ';
        tag += attribute.name;
        tag += "=\"";
        tag += attribute.value;
        tag += '"';
    }
}

// "<name" and the attributes of both lists, the tag still open.
std::string openTag(std::string_view name, SvgAttributes placement, SvgAttributes style) {
    std::string tag = "<";
    tag += name;
    appendAttributes(tag, placement);
    appendAttributes(tag, style);
    return tag;
}

// Shared by the plain and the titled rect, which differ only in how they finish the tag.
std::string rectTag(const SvgBox& box, SvgAttributes style) {
    return openTag(
        "rect", {{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}}, style);
}

}  // namespace

std::string svgNumber(double value) {
    std::string text = formatFixed(value, kNumberDecimals);
    // With three decimals there is a point to stop at, so zeros of the whole part survive:
    // "480.000" becomes "480." and then "480".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    // A small negative number such as -0.0001 rounds to zero but can keep its sign.
    return text == "-0" ? "0" : text;
}

// Only the value is copied; `name` still views the caller's text, which must outlive the
// attribute.
SvgAttribute::SvgAttribute(std::string_view attributeName, std::string_view text)
    : name(attributeName), value(text) {}

SvgAttribute::SvgAttribute(std::string_view attributeName, double number)
    : name(attributeName), value(svgNumber(number)) {}

SvgAttribute::SvgAttribute(std::string_view attributeName, int number)
    : name(attributeName), value(std::to_string(number)) {}

void beginSvgDocument(std::ostream& out, double width, double height) {
    const std::string w = svgNumber(width);
    const std::string h = svgNumber(height);
    // The viewBox repeats the size, so a user unit is a pixel unless a viewer scales the picture.
    // The white rect comes first to lie beneath everything written later.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" viewBox=\"0 0 " << w << ' ' << h << "\" font-family=\"sans-serif\">\n"
        << svgElement("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}}) << '\n';
}

void endSvgDocument(std::ostream& out) {
    out << "</svg>" << std::endl;
}

std::string svgElement(std::string_view name, SvgAttributes attributes) {
    return openTag(name, attributes, {}) + "/>";
}

std::string svgStartTag(std::string_view name, SvgAttributes attributes) {
    return openTag(name, attributes, {}) + ">";
}

std::string svgLine(SvgPoint from, SvgPoint to, SvgAttributes style) {
    return openTag("line", {{"x1", from.x}, {"y1", from.y}, {"x2", to.x}, {"y2", to.y}}, style) +
           "/>";
}

std::string svgRect(const SvgBox& box, SvgAttributes style) {
    return rectTag(box, style) + "/>";
}

std::string svgTitledRect(const SvgBox& box, SvgAttributes style, std::string_view title) {
    std::string rect = rectTag(box, style);
    rect += "><title>";
    rect += title;
    rect += "</title></rect>";
    return rect;
}

std::string svgText(SvgPoint at, SvgAttributes style, std::string_view text) {
    std::string element = openTag("text", {{"x", at.x}, {"y", at.y}}, style);
    element += '>';
    element += text;
    element += "</text>";
    return element;
}

std::string svgFittedText(SvgPoint at, std::string_view anchor, int fontSize, double width,
                          std::string_view shown, std::string_view whole) {
    const double shownWidth = estimatedTextWidth(shown, fontSize);
    // Shrinks in proportion and rounds down: size 14 with an estimated 500 units in a width of 400
    // gives 11.2, so 11. At the smallest size the text may still run over.
    const int size = shownWidth <= width
                         ? fontSize
                         : std::max(kSmallestFontSize,
                                    static_cast<int>(std::floor(fontSize * width / shownWidth)));
    // Escaped piece by piece, because svgText writes its content as markup and the title tag must
    // survive.
    std::string content = xmlEscaped(shown);
    if (whole != shown) {
        content += "<title>";
        content += xmlEscaped(whole);
        content += "</title>";
    }
    return svgText(at, {{"text-anchor", anchor}, {"font-size", size}}, content);
}

std::string svgUpwardText(SvgPoint at, int fontSize, std::string_view text) {
    // Turning about `at` keeps the text in place; a rotation without a centre would swing it
    // around the document's origin.
    std::string turn = "rotate(-90 ";
    turn += svgNumber(at.x);
    turn += ' ';
    turn += svgNumber(at.y);
    turn += ')';
    return svgText(at, {{"text-anchor", "middle"}, {"font-size", fontSize}, {"transform", turn}},
                   text);
}

}  // namespace habcalc

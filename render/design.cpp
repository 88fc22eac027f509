#include "render/design.h"

namespace habcalc {
namespace {

// Appends rather than adding to a literal, which keeps g++ 12 clear of a false -Wrestrict
// warning at -O2.
void appendPair(std::string& text, std::string_view dimension, std::int16_t a, std::int16_t b) {
    text += dimension;
    text += ' ';
    text += std::to_string(a);
    text += ':';
    text += std::to_string(b);
    text += ", ";
}

}  // namespace

std::string describeNumbers(const InputNumbers& numbers) {
    std::string text;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        appendPair(text, kDimensionNames[i], numbers[kFirstBound + 2 * i],
                   numbers[kFirstBound + 2 * i + 1]);
    }
    text += "Terra ";
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        text += i == 0 ? "" : ",";
        text += std::to_string(numbers[kFirstAmount + i]);
    }
    return text;
}

std::string describeDesign(const Design& design) {
    if (design.name.empty()) {
        return describeNumbers(design.numbers);
    }
    std::string text = design.name;
    text += " (";
    text += describeNumbers(design.numbers);
    text += ')';
    return text;
}

}  // namespace habcalc

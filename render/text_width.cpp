/*
 * Estimates a text's drawn width by adding up one advance per character, in ems, and scaling the
 * sum by the font size at the end. Each UTF-8 sequence is measured on its own, so neither kerning
 * nor combining marks change the result.
 */
#include "render/text_width.h"

#include <array>
#include <cstddef>

#include "render/utf8.h"

namespace habcalc {
namespace {

// Advance widths in ems, rounded up to a hundredth.
constexpr std::array<double, 26> kLowercase{
    0.62, 0.64, 0.55, 0.64, 0.62, 0.36, 0.64, 0.64, 0.28, 0.28, 0.58, 0.28, 0.98,
    0.64, 0.62, 0.64, 0.64, 0.42, 0.53, 0.40, 0.64, 0.60, 0.82, 0.60, 0.60, 0.53,
};
constexpr double kUppercase = 0.76;  // "M" and "W" are wider, "I" and "J" narrower
constexpr double kDigit = 0.64;
constexpr double kSpace = 0.32;
constexpr double kOtherAscii = 0.84;  // the widest of "%&<=>+#@~" and the like
constexpr double kBeyondAscii = 1.0;

double asciiWidth(char c) {
    if (c >= 'a' && c <= 'z') {
        // The table starts at 'a', so 'c' reads entry 2, 0.55.
        return kLowercase[static_cast<std::size_t>(c - 'a')];
    }
    if (c >= 'A' && c <= 'Z') {
        return c == 'M' || c == 'W' ? kBeyondAscii : c == 'I' || c == 'J' ? kSpace : kUppercase;
    }
    if (c >= '0' && c <= '9') {
        return kDigit;
    }
    switch (c) {
        case ' ':
        case ',':
        case '.':
        case ':':
        case ';':
        case '\'':
        case '!':
        case '|':
            return kSpace;
        case '(':
        case ')':
        case '-':
        case '/':
        case '[':
        case ']':
            return 0.40;
        case '%':
        case '@':
        case '&':
            return kBeyondAscii;
        default:
            // Control characters land here too, so a tab or line end counts as 0.84 and not as
            // zero.
            return kOtherAscii;
    }
}

}  // namespace

double estimatedTextWidth(std::string_view text, double fontSize) {
    double ems = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 1) {
            ems += asciiWidth(text[at]);
        } else if (length > 1) {
            ems += kBeyondAscii;
        } else {
            ems += asciiWidth('?');
        }
        // A malformed byte has length 0 but must still be stepped over, or the loop would never
        // end.
        at += length == 0 ? 1 : length;
    }
    // "Mi 5" at size 10: 1.0 + 0.28 + 0.32 + 0.64 = 2.24 ems, so 22.4.
    return ems * fontSize;
}

}  // namespace habcalc

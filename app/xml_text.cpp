/*
 * Escapes text for use in XML in a single pass over its bytes. Those below 0x80 go through
 * appendAscii, well-formed UTF-8 sequences are copied whole, and any other byte becomes a question
 * mark, with the scan resuming at the byte after it.
 */
#include "app/xml_text.h"

#include <cstddef>
#include <cstdint>

namespace habcalc {
namespace {

// The length of the well-formed UTF-8 sequence at `at` (shortest form, no surrogate, at most
// U+10FFFF), or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t smallest = 0;
    // The lead byte gives the length and the top bits of the code; smallest is the lowest code
    // that needs this length, so that overlong forms can be rejected below.
    if (lead >= 0xc0 && lead < 0xe0) {
        length = 2, code = lead & 0x1fU, smallest = 0x80;
    } else if (lead >= 0xe0 && lead < 0xf0) {
        length = 3, code = lead & 0x0fU, smallest = 0x800;
    } else if (lead >= 0xf0 && lead < 0xf5) {
        length = 4, code = lead & 0x07U, smallest = 0x10000;
    } else {
        return 0;
    }
    // Rejects a sequence cut off by the end of the text before the loop could read past it.
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[at + i]);
        if ((next & 0xc0U) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: c3 a9 starts at 3 and becomes 0xe9.
        code = (code << 6) | (next & 0x3fU);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // The upper limit still matters after the lead check, since f4 90 80 80 decodes to 0x110000.
    return code < smallest || surrogate || code > 0x10ffff ? 0 : length;
}

void appendAscii(std::string& escaped, char c) {
    switch (c) {
        case '&':
            escaped += "&amp;";
            return;
        case '<':
            escaped += "&lt;";
            return;
        case '>':
            escaped += "&gt;";
            return;
        case '"':
            escaped += "&quot;";
            return;
        case '\'':
            escaped += "&apos;";
            return;
        default:
            // XML 1.0 does not allow most control characters even in escaped form; a carriage
            // return is replaced here too.
            escaped += c < 0x20 && c != '\t' && c != '\n' ? '?' : c;
    }
}

}  // namespace

std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<std::uint8_t>(text[at]) < 0x80) {
            appendAscii(escaped, text[at]);
            ++at;
        } else if (const std::size_t length = utf8SequenceLength(text, at); length > 0) {
            escaped.append(text.substr(at, length));
            at += length;
        } else {
            escaped += '?';
            ++at;
        }
    }
    return escaped;
}

}  // namespace habcalc

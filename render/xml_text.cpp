#include "render/xml_text.h"

#include <cstddef>
#include <cstdint>

namespace habcalc {
namespace {

// What a lead byte says: the length of its sequence, its own bits of the code point, and the
// smallest code point that needs that length (a smaller one is an overlong form). Length 0: the
// byte cannot start a sequence.
struct LeadByte {
    std::size_t length;
    std::uint32_t bits;
    std::uint32_t smallest;
};

LeadByte leadByte(std::uint8_t byte) {
    if (byte >= 0xc0 && byte < 0xe0) {
        return {2, byte & 0x1fU, 0x80};
    }
    if (byte >= 0xe0 && byte < 0xf0) {
        return {3, byte & 0x0fU, 0x800};
    }
    if (byte >= 0xf0 && byte < 0xf5) {
        return {4, byte & 0x07U, 0x10000};
    }
    return {0, 0, 0};
}

// The length of the well-formed UTF-8 sequence at `at` (shortest form, no surrogate, at most
// U+10FFFF), or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const LeadByte lead = leadByte(static_cast<std::uint8_t>(text[at]));
    if (lead.length == 0 || text.size() - at < lead.length) {
        return 0;
    }
    std::uint32_t code = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[at + i]);
        if ((next & 0xc0U) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3fU);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code < lead.smallest || surrogate || code > 0x10ffff ? 0 : lead.length;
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

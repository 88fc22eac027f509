#include "render/json_text.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "render/number_format.h"

namespace habcalc {
namespace {

constexpr std::string_view kReplacement = "\\ufffd";

// The bytes a lead byte may be followed by, by RFC 3629: the second byte's range (which rules
// out overlong forms, surrogates and code points above U+10FFFF) and the number of bytes after
// the lead. A count of 0 marks a byte that cannot lead.
struct Utf8Lead {
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
    std::size_t following;
};

Utf8Lead leadOf(std::uint8_t byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {0x80, 0xBF, 1};
    }
    if (byte == 0xE0) {
        return {0xA0, 0xBF, 2};
    }
    if (byte == 0xED) {
        return {0x80, 0x9F, 2};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {0x80, 0xBF, 2};
    }
    if (byte == 0xF0) {
        return {0x90, 0xBF, 3};
    }
    if (byte == 0xF4) {
        return {0x80, 0x8F, 3};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {0x80, 0xBF, 3};
    }
    return {0, 0, 0};
}

// The length of the well-formed UTF-8 sequence of two or more bytes at `start`, or 0.
std::size_t multiByteLength(std::string_view text, std::size_t start) {
    const Utf8Lead lead = leadOf(static_cast<std::uint8_t>(text[start]));
    if (lead.following == 0 || text.size() - start <= lead.following) {
        return 0;
    }
    for (std::size_t i = 1; i <= lead.following; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[start + i]);
        const std::uint8_t low = i == 1 ? lead.secondLow : 0x80;
        const std::uint8_t high = i == 1 ? lead.secondHigh : 0xBF;
        if (byte < low || byte > high) {
            return 0;
        }
    }
    return lead.following + 1;
}

void appendAscii(std::string& json, char c) {
    constexpr std::array<char, 16> kHexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    switch (c) {
        case '"':
            json += "\\\"";
            return;
        case '\\':
            json += "\\\\";
            return;
        case '\n':
            json += "\\n";
            return;
        case '\r':
            json += "\\r";
            return;
        case '\t':
            json += "\\t";
            return;
        default:
            break;
    }
    const auto code = static_cast<std::uint8_t>(c);
    if (code < 0x20 || code == 0x7F) {
        json += "\\u00";
        json += kHexDigits[code >> 4];
        json += kHexDigits[code & 0xF];
        return;
    }
    json += c;
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<std::uint8_t>(text[i]) < 0x80) {
            appendAscii(json, text[i]);
            ++i;
        } else if (const std::size_t length = multiByteLength(text, i); length != 0) {
            json += text.substr(i, length);
            i += length;
        } else {
            json += kReplacement;
            ++i;
        }
    }
    json += '"';
    return json;
}

std::string jsonNumber(double value) {
    return std::isfinite(value) ? formatGeneral(value) : std::string("null");
}

}  // namespace habcalc

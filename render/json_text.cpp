/*
 * Turns text and doubles into JSON tokens. A string is walked sequence by sequence: single bytes
 * go through the escaping, longer sequences are copied whole, and a length of zero marks a byte
 * that starts no valid sequence. Numbers are left to the formatters once they are known to be
 * finite.
 */
#include "render/json_text.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "render/number_format.h"
#include "render/utf8.h"

namespace habcalc {
namespace {

constexpr std::string_view kReplacement = "\\ufffd";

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
        const std::size_t length = utf8SequenceLength(text, i);
        if (length == 1) {
            appendAscii(json, text[i]);
            ++i;
        } else if (length > 1) {
            json += text.substr(i, length);
            i += length;
        } else {
            // Only one byte is skipped, so a valid character right after a broken one is still
            // kept.
            json += kReplacement;
            ++i;
        }
    }
    json += '"';
    return json;
}

std::string jsonNumber(double value) {
    // JSON has no token for NaN or infinity.
    return std::isfinite(value) ? formatGeneral(value) : std::string("null");
}

std::string jsonExactNumber(double value) {
    return std::isfinite(value) ? formatExact(value) : std::string("null");
}

}  // namespace habcalc

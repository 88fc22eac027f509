/*
 * Turns text into a quoted JSON string, passing bytes from 0x80 up through unchanged, so UTF-8
 * stays UTF-8.
 */
#include "web/json_text.h"

#include <array>

namespace habcalc {

std::string jsonString(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string json = "\"";
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control characters
        // below.
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (code < 0x20) {
            json += "\\u00";
            json += kHexDigits[code >> 4];
            json += kHexDigits[code & 0xf];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

}  // namespace habcalc

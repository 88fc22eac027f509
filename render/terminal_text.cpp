/*
 * Copies text for display, turning what a terminal could act on into visible hex escapes.
 * terminalText walks the input one UTF-8 sequence at a time and either copies a sequence whole or
 * passes its bytes to appendEscaped.
 */
#include "render/terminal_text.h"

#include <array>
#include <cstdint>

#include "render/utf8.h"

namespace habcalc {
namespace {

constexpr std::uint32_t kDelete = 0x7F;
constexpr std::uint32_t kLastC1Control = 0x9F;

// Judges code points, not bytes: the pair C2 9B decodes to 0x9B and is caught here, while a lone
// byte 9B is malformed and never gets this far.
bool isControl(std::uint32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= kDelete && codePoint <= kLastC1Control);
}

void appendEscaped(std::string& shown, std::string_view bytes) {
    constexpr std::array<char, 16> kHexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    for (const char c : bytes) {
        // Unsigned first, as char may be signed and a negative shift result would index outside
        // the digits; 0x9B splits into 9 and b.
        const auto byte = static_cast<std::uint8_t>(c);
        shown += "\\x";
        shown += kHexDigits[byte >> 4];
        shown += kHexDigits[byte & 0xF];
    }
}

}  // namespace

std::string terminalText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        const std::string_view sequence = text.substr(at, length == 0 ? 1 : length);
        if (length == 0 || isControl(utf8CodePoint(text, at, length))) {
            appendEscaped(shown, sequence);
        } else {
            shown += sequence;
        }
        at += sequence.size();
    }
    return shown;
}

}  // namespace habcalc

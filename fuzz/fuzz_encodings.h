#pragma once

#include <string>
#include <string_view>

// The encodings a reader must take alike, for the fuzzers that compare a text with its other
// forms.

// Each byte as one UTF-16 unit, its Latin-1 character, behind the byte order mark: the
// characters of the bytes read as Latin-1, so a reader must take them as it takes the bytes. One
// buffer for every input: allocating afresh would cost more than the read.
inline std::string_view asUtf16(std::string_view bytes, bool littleEndian) {
    static std::string text;
    text.assign(2 + 2 * bytes.size(), '\0');
    text[0] = littleEndian ? '\xFF' : '\xFE';
    text[1] = littleEndian ? '\xFE' : '\xFF';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[2 + 2 * i + (littleEndian ? 0 : 1)] = bytes[i];
    }
    return text;
}

inline bool startsAsUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace habcalc {

// The length of the well-formed UTF-8 sequence that starts at `at` (which must be inside `text`):
// 1 for an ASCII byte, 2 to 4 for a longer sequence in its shortest form that encodes no surrogate
// and nothing above U+10FFFF, and 0 when the bytes there are not such a sequence (a byte that
// cannot lead, a continuation missing or cut off by the end of `text`).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

// The code point of the well-formed sequence of `length` bytes (as utf8SequenceLength gave it)
// that starts at `at`.
std::uint32_t utf8CodePoint(std::string_view text, std::size_t at, std::size_t length);

// Whether `codePoint` is one of Unicode's 66 noncharacters (U+FDD0..U+FDEF and the last two of
// each plane, U+FFFE and U+FFFF among them), which are never meant to be exchanged.
bool isNoncharacter(std::uint32_t codePoint);

// U+FFFD REPLACEMENT CHARACTER in UTF-8, which stands for what a text cannot hold.
inline constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";

}  // namespace habcalc

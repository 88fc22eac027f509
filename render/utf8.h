#pragma once

#include <cstddef>
#include <string_view>

namespace habcalc {

// The length of the well-formed UTF-8 sequence that starts at `at` (which must be inside `text`):
// 1 for an ASCII byte, 2 to 4 for a longer sequence in its shortest form that encodes no surrogate
// and nothing above U+10FFFF, and 0 when the bytes there are not such a sequence (a byte that
// cannot lead, a continuation missing or cut off by the end of `text`).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

}  // namespace habcalc

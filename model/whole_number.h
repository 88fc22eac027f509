#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace habcalc {

// A word as a whole number: an optional minus and digits, leading zeros and all; "7x", "+7" and
// "" are none. Digits past any integer's range are a whole number all the same, the largest (or
// smallest) integer, so that it is beyond every limit a caller checks.
std::optional<std::int64_t> wholeNumber(std::string_view text);

}  // namespace habcalc

#pragma once

#include <string>
#include <string_view>

namespace habcalc {

// `text` as a JSON string literal, quotes included: quote, backslash and control characters
// escaped, everything else (UTF-8 included) passed through. Allocates.
std::string jsonString(std::string_view text);

}  // namespace habcalc

#pragma once

#include <string>
#include <string_view>

namespace habcalc {

// `text` as a JSON string, quotes included, valid JSON for any bytes: double quotes, backslashes
// and control characters are escaped, well-formed UTF-8 is kept as it is, and each byte that is
// not part of a well-formed UTF-8 sequence becomes U+FFFD. Allocates the string.
std::string jsonString(std::string_view text);

// `value` as a JSON number, with the six significant digits of every printed figure, or null
// for a value that is not a number or not finite. Allocates the text.
std::string jsonNumber(double value);

// `value` as a JSON number that reads back as the very same double (formatExact), null as above:
// for a value the page works on further. Allocates the text.
std::string jsonExactNumber(double value);

}  // namespace habcalc

#pragma once

#include <string>
#include <string_view>

namespace habcalc {

// `text` as one CSV field: as it is, or, when it holds a comma, a double quote, a line feed or a
// carriage return, in double quotes with each double quote doubled. A text that a spreadsheet
// would take for a formula (starting with "=", "+", "-", "@", a tab or a carriage return) gets a
// single quote in front and the double quotes around it, so that it stays text. Allocates the
// field.
std::string csvField(std::string_view text);

}  // namespace habcalc

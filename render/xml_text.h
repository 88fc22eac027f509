#pragma once

#include <string>
#include <string_view>

namespace habcalc {

// `text` made safe as XML character data or attribute value: "&", "<", ">", '"' and "'" become
// entities; control characters other than tab and line end, and bytes that are not part of
// well-formed UTF-8, become "?" (XML 1.0 allows neither). Everything else passes through.
// Allocates.
std::string xmlEscaped(std::string_view text);

}  // namespace habcalc

#pragma once

#include <string>
#include <string_view>

namespace habcalc {

// `text` made safe as XML character data or attribute value: "&", "<", ">", '"' and "'" become
// entities; control characters other than tab and line end, Unicode's noncharacters (U+FFFE and
// U+FFFF among them) and each byte that is not part of well-formed UTF-8 become U+FFFD (XML 1.0
// allows none of them, or discourages them). Everything else passes through. Allocates.
std::string xmlEscaped(std::string_view text);

}  // namespace habcalc

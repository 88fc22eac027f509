#pragma once

#include <string>
#include <string_view>

namespace habcalc {

// `text` safe to show on a terminal: each byte of a control character (C0, DEL, and C1 in its
// UTF-8 form) and each byte that is not part of well-formed UTF-8 becomes "\xNN" (two lowercase
// hex digits), so that a name cannot move the cursor, retitle the window or start an escape
// sequence. Everything else passes through. Allocates.
std::string terminalText(std::string_view text);

}  // namespace habcalc

#pragma once

namespace habcalc {

// Waits for one key press. On a terminal a single key is taken without Enter and without echo,
// and the terminal's settings are restored afterwards, also when a signal ends the wait. When
// standard input is not a terminal one byte is read, and end of input (or no input at all)
// ends the wait at once. Allocates nothing.
void waitForKey();

}  // namespace habcalc

#pragma once

namespace habcalc {

// Whether standard input, standard output and standard error are terminals.
bool standardInputIsTerminal();
bool standardOutputIsTerminal();
bool standardErrorIsTerminal();

// Waits for one key press when standard input is a terminal: a single key is taken without
// Enter and without echo, and the terminal's settings are restored afterwards, also when a
// signal ends the wait. Standard input that is not a terminal is never read (its bytes belong
// to the caller), so the wait then ends at once. Allocates nothing.
void waitForKey();

}  // namespace habcalc

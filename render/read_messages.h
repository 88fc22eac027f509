#pragma once

#include <string>
#include <string_view>

#include "model/input_numbers.h"

namespace habcalc {

// The words for what the reader of the nine numbers (readInputNumbers) noted and could not do,
// for every front end: `source` names the text read, as "input.txt" or "standard input".

// Which number could not be read, what it means and why: "could not read number 4 (the Temp
// upper bound): not in -32768..32767". Empty when all nine were read. Allocates the text.
std::string describeReadFailure(const InputRead& read);

// The line (without its line end) that says so for an input file: "<source>: could not read
// number 4 (...): ...; it and the numbers after it keep their defaults." Empty when all nine were
// read. Allocates.
std::string readFailureMessage(std::string_view source, const InputRead& read);

// The line (without its line end) of one of `read`'s warnings: "<source>:<line>: warning: ", then
// what was read and what it became: "\"15.5\" reads as two numbers, 15 and 5: ...". A spelling
// the reader cut short ends in "...". Allocates.
std::string readWarningMessage(std::string_view source, const InputRead& read,
                               const InputWarning& warning);

}  // namespace habcalc

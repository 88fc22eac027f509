#pragma once

#include <cstdint>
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

// The line (without its line end) that warns of a bound given as an option above the scale, as
// the reader warns of one in a file: "--rad 150:20: warning: the Rad lower bound 150 is above
// 100 and counts as 100". `option` names the option and its value; `number` is the bound's
// place among the nine numbers. Allocates.
std::string boundOptionWarningMessage(std::string_view option, std::size_t number,
                                      std::int16_t value);

// The line (without its line end) that says a batch's line `line` was skipped, its numbers
// unreadable: "<source>:<line> '<name>': skipped, could not read number 4 (...): ...", without
// the name and its quotes when it is empty. `name` as it is to be shown (the console makes it
// safe for a terminal first). Allocates.
std::string skippedLineMessage(std::string_view source, std::uint64_t line, std::string_view name,
                               const InputRead& read);

// The line that says a batch's line `line` was skipped for its length, and the lines after it
// with it: "<source>:<line>: skipped, longer than 1 GiB; no line after it is read". Allocates.
std::string tooLongLineMessage(std::string_view source, std::uint64_t line);

}  // namespace habcalc

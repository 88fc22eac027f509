#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

#include "habitat_profile.h"

namespace habcalc {

// The nine numbers of an input file, in file order: the Grav, Temp and Rad bound pairs (either
// order within a pair), then the Grav, Temp and Rad terraforming amounts.
inline constexpr std::size_t kInputNumberCount = 9;
using InputNumbers = std::array<std::int16_t, kInputNumberCount>;

enum class ReadFailure {
    kNone,
    kNoNumberLeft,
    kOutOfRange,
    kSignWithoutDigit,
};

// What a read of the nine numbers gave: every number that could not be read keeps the value it
// started with. `readCount` numbers were read; the failure (if any) is that of the next one.
struct InputRead {
    InputNumbers numbers;
    std::size_t readCount;
    ReadFailure failure;
};

// Takes characters until the next one is "-", a decimal digit, or there is none left.
void skipToNumber(std::istream& in);

// Reads one number: an optional "-" directly followed by one or more digits, ending before the
// first character that is not a digit. On failure (no digit, or a value outside -32768..32767)
// returns the failure and leaves `value` unchanged; the stream is then left failed, so every
// later read fails too. A run of digits of any length is handled without overflow.
ReadFailure readNumber(std::istream& in, std::int16_t& value);

// Skips to and reads up to nine numbers, starting from `start`. Stops at the first failure.
InputRead readInputNumbers(std::istream& in, const InputNumbers& start);

// The numbers a read starts from: the default bounds (30 and 70 in each dimension) and the
// profile's current terraforming amounts.
InputNumbers startingNumbers(const HabitatProfile& profile);

// Builds the ranges from the bound pairs and takes the amounts as they are.
void applyInputNumbers(const InputNumbers& numbers, HabitatProfile& profile);

// Echoes the numbers as read, then the resulting profile, as the console shows them.
void echoInputNumbers(std::ostream& out, const InputNumbers& numbers);
void echoProfile(std::ostream& out, const HabitatProfile& profile);

// Which number could not be read, what it means and why, as "could not read number 4 (the Temp
// upper bound): not in -32768..32767". Empty when all nine were read.
std::string readFailureText(const InputRead& read);

// The one-line explanation on the error stream of why reading stopped, which number it was and
// that it and the numbers after it keep their defaults. Prints nothing when all nine were read.
void reportReadFailure(std::ostream& err, const std::filesystem::path& path, const InputRead& read);

// The input stage: reads `path` into `profile`, echoing on `out`. Returns false when the file
// cannot be opened (the profile is then untouched, and `out` says so); otherwise true, also when
// fewer than nine numbers could be read (`err` then says which one and why).
bool readInputFile(const std::filesystem::path& path, HabitatProfile& profile, std::ostream& out,
                   std::ostream& err);

}  // namespace habcalc

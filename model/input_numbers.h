#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "model/habitat_profile.h"

namespace habcalc {

// The nine numbers of an input file, in file order: the Grav, Temp and Rad bound pairs (either
// order within a pair), then the Grav, Temp and Rad terraforming amounts.
inline constexpr std::size_t kInputNumberCount = 9;
using InputNumbers = std::array<std::int16_t, kInputNumberCount>;

// Positions of the first bound and of the first amount among the nine.
inline constexpr std::size_t kFirstBound = 0;
inline constexpr std::size_t kFirstAmount = 2 * kDimensionCount;

// What each number means, in words for messages and as a column name for tables.
struct InputNumberName {
    std::string_view meaning;
    std::string_view column;
};

inline constexpr std::array<InputNumberName, kInputNumberCount> kInputNumberNames{{
    {"Grav lower bound", "grav_bound_1"},
    {"Grav upper bound", "grav_bound_2"},
    {"Temp lower bound", "temp_bound_1"},
    {"Temp upper bound", "temp_bound_2"},
    {"Rad lower bound", "rad_bound_1"},
    {"Rad upper bound", "rad_bound_2"},
    {"Grav terraforming amount", "grav_terraform"},
    {"Temp terraforming amount", "temp_terraform"},
    {"Rad terraforming amount", "rad_terraform"},
}};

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
// Reads the stream character by character and holds nothing else, so any length is fine.
InputRead readInputNumbers(std::istream& in, const InputNumbers& start);

// The same for a text held in memory.
InputRead readInputNumbers(std::string_view text, const InputNumbers& start);

// The numbers a read starts from: the default bounds (30 and 70 in each dimension) and the
// profile's current terraforming amounts.
InputNumbers startingNumbers(const HabitatProfile& profile);

// The profile the nine numbers describe: ranges built from the bound pairs by `rangeFromPair`,
// amounts taken as they are.
HabitatProfile profileFromNumbers(const InputNumbers& numbers);

// The nine numbers that describe `profile` as it stands: each range's low and high (-1 and -1
// when immune), then the amounts. `profileFromNumbers` gives the profile back for any profile
// whose ranges `rangeFromPair` built.
InputNumbers numbersOfProfile(const HabitatProfile& profile);

// Which number could not be read, what it means and why, as "could not read number 4 (the Temp
// upper bound): not in -32768..32767". Empty when all nine were read. Allocates the text.
std::string describeReadFailure(const InputRead& read);

}  // namespace habcalc

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string_view>

#include "model/habitat_profile.h"
#include "model/text_scanner.h"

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
    kTooMuchInput,  // kTextLimit characters without the number
};

// How a number was written, for messages: its sign and digits as in the text, the first
// kSpellingLength characters of them, and whether more followed.
inline constexpr std::size_t kSpellingLength = 16;
struct NumberSpelling {
    std::array<char, kSpellingLength> chars{};
    std::size_t length = 0;
    bool cut = false;

    void append(char c);
    std::string_view text() const { return {chars.data(), length}; }
};

// The reading rules turn some likely typos quietly into another design; a read notes them.
enum class InputWarningKind {
    kDecimalPoint,     // "15.5": a point between digits separates two numbers
    kMinusAfterDigit,  // "15-85": a minus right after a digit is the next number's sign
    kExtraNumber,      // a tenth number: it and everything after it are ignored
    kBoundAboveScale,  // a bound above 100 of a dimension that is not immune: it counts as 100
};

// One noted typo: on which line of the text, which of the nine numbers it concerns (the second
// of the two for a point or a minus; kInputNumberCount for a tenth number) and how the numbers
// concerned were written (`first`, and `second` for a point or a minus).
struct InputWarning {
    InputWarningKind kind;
    std::uint64_t line;
    std::size_t number;
    NumberSpelling first;
    NumberSpelling second;
};

// At most eight joins between nine numbers, six bounds and one tenth number.
inline constexpr std::size_t kMaxInputWarnings = 15;

// What a read of the nine numbers gave: every number that could not be read keeps the value it
// started with. `readCount` numbers were read; the failure (if any) is that of the next one. The
// first `warningCount` warnings are set, in text order.
struct InputRead {
    InputNumbers numbers;
    std::size_t readCount;
    ReadFailure failure;
    std::array<InputWarning, kMaxInputWarnings> warnings{};
    std::size_t warningCount = 0;
};

// What skipToNumber took: how many characters, and the last of them (TextScanner::kEnd if none).
struct SkippedText {
    std::uint64_t count;
    int last;
};

// Takes characters until the next one is "-", a decimal digit, or there is none left.
SkippedText skipToNumber(TextScanner& text);

// Reads one number: an optional "-" directly followed by one or more digits, ending before the
// first character that is not a digit; `spelling` gets what was taken. On failure (no digit, a
// value outside -32768..32767, or the text's limit reached) returns the failure and leaves
// `value` unchanged. A run of digits of any length is handled without overflow.
ReadFailure readNumber(TextScanner& text, std::int16_t& value, NumberSpelling& spelling);

// Skips to and reads up to nine numbers, starting from `start`, and stops at the first failure.
// After nine numbers it looks on for a tenth, to warn of it. Notes the warnings described above.
// Takes the text through TextScanner: any length (up to its limit) in flat memory; allocates
// nothing.
InputRead readInputNumbers(TextScanner& text, const InputNumbers& start);

// The same for the bytes of a stream (decoded as TextScanner says) or a text held in memory. The
// stream's position afterwards is unspecified.
InputRead readInputNumbers(std::istream& in, const InputNumbers& start);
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

}  // namespace habcalc

/*
 * Builds the messages about numbers that could not be read or were read in an unexpected way, and
 * returns them as text without printing. The private helpers word the reason or the warning, and
 * the public functions put the source, the line or the option in front. A skipped batch line and a
 * failed input file share describeReadFailure, and a bound from a file and one from an option
 * share boundAboveScale, so the same trouble reads the same wherever it came from.
 */
#include "render/read_messages.h"

#include "render/text_join.h"

namespace habcalc {
namespace {

// "1 GiB" is written out by hand in reasonOf and in tooLongLineMessage; a new limit stops the
// build here until both texts are changed with it.
static_assert(kTextLimit == std::uint64_t{1} << 30, "the messages say 1 GiB");

std::string_view reasonOf(ReadFailure failure) {
    switch (failure) {
        case ReadFailure::kNoNumberLeft:
            return "no number left";
        case ReadFailure::kOutOfRange:
            return "not in -32768..32767";
        case ReadFailure::kSignWithoutDigit:
            return "a minus sign not followed by a digit";
        case ReadFailure::kTooMuchInput:
            return "reading stopped after 1 GiB of input without it";
        case ReadFailure::kNone:
            break;
    }
    return "read";
}

std::string spelled(const NumberSpelling& spelling) {
    return joined({spelling.text(), spelling.cut ? "..." : ""});
}

std::string boundAboveScale(std::size_t number, std::int16_t value) {
    return joined({"the ", kInputNumberNames[number].meaning, " ", std::to_string(value),
                   " is above 100 and counts as 100"});
}

// What was read and what it became.
std::string describeWarning(const InputRead& read, const InputWarning& warning) {
    const std::string first = spelled(warning.first);
    const std::string second = spelled(warning.second);
    switch (warning.kind) {
        case InputWarningKind::kDecimalPoint:
            // For "15.5" the spellings are 15 and 5, and the point between them is put back here.
            return joined({"\"", first, ".", second, "\" reads as two numbers, ", first, " and ",
                           second,
                           ": a decimal point separates numbers, so the numbers after it move one "
                           "place on"});
        case InputWarningKind::kMinusAfterDigit:
            // Nothing is put between the two, as the second spelling carries its own minus sign:
            // 30 and -5 give "30-5".
            return joined({"\"", first, second, "\" reads as ", first, " and ", second,
                           ": a minus sign right after a digit is the sign of the next number"});
        case InputWarningKind::kExtraNumber:
            return joined(
                {"more than nine numbers: \"", first, "\" and everything after it are ignored"});
        case InputWarningKind::kBoundAboveScale:
            return boundAboveScale(warning.number, read.numbers[warning.number]);
    }
    return {};
}

}  // namespace

std::string describeReadFailure(const InputRead& read) {
    if (read.failure == ReadFailure::kNone) {
        return {};
    }
    // readCount is the count of numbers read before the failure, so it is also the index of the
    // one that failed: after three good numbers it is 3, which names number 4.
    return joined({"could not read number ", std::to_string(read.readCount + 1), " (the ",
                   kInputNumberNames[read.readCount].meaning, "): ", reasonOf(read.failure)});
}

std::string readFailureMessage(std::string_view source, const InputRead& read) {
    // Without this test a read that went well would still claim that numbers keep their defaults.
    if (read.failure == ReadFailure::kNone) {
        return {};
    }
    return joined({source, ": ", describeReadFailure(read),
                   "; it and the numbers after it keep their defaults."});
}

std::string readWarningMessage(std::string_view source, const InputRead& read,
                               const InputWarning& warning) {
    return joined(
        {source, ":", std::to_string(warning.line), ": warning: ", describeWarning(read, warning)});
}

std::string boundOptionWarningMessage(std::string_view option, std::size_t number,
                                      std::int16_t value) {
    return joined({option, ": warning: ", boundAboveScale(number, value)});
}

std::string skippedLineMessage(std::string_view source, std::uint64_t line, std::string_view name,
                               const InputRead& read) {
    // The space and both quotes depend on the name, so an empty one leaves "source:7: skipped,
    // ...". `read` must be a failed one, or the reason after the comma is empty.
    return joined({source, ":", std::to_string(line), name.empty() ? "" : " '", name,
                   name.empty() ? "" : "'", ": skipped, ", describeReadFailure(read)});
}

std::string tooLongLineMessage(std::string_view source, std::uint64_t line) {
    return joined({source, ":", std::to_string(line),
                   ": skipped, longer than 1 GiB; no line after it is read"});
}

}  // namespace habcalc

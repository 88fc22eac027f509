#include "model/input_numbers.h"

#include <sstream>

namespace habcalc {
namespace {

using Traits = std::char_traits<char>;

constexpr std::int32_t kLargestNumber = 32767;

bool isDigit(Traits::int_type c) {
    return c >= '0' && c <= '9';
}

std::string_view describe(ReadFailure failure) {
    switch (failure) {
        case ReadFailure::kNoNumberLeft:
            return "no number left";
        case ReadFailure::kOutOfRange:
            return "not in -32768..32767";
        case ReadFailure::kSignWithoutDigit:
            return "a minus sign not followed by a digit";
        case ReadFailure::kNone:
            break;
    }
    return "read";
}

ReadFailure fail(std::istream& in, ReadFailure failure) {
    in.setstate(std::ios::failbit);
    return failure;
}

}  // namespace

void skipToNumber(std::istream& in) {
    std::streambuf& buffer = *in.rdbuf();
    for (auto c = buffer.sgetc(); !Traits::eq_int_type(c, Traits::eof()); c = buffer.snextc()) {
        if (c == '-' || isDigit(c)) {
            return;
        }
    }
}

ReadFailure readNumber(std::istream& in, std::int16_t& value) {
    if (in.fail()) {
        return ReadFailure::kNoNumberLeft;
    }
    std::streambuf& buffer = *in.rdbuf();
    auto c = buffer.sgetc();
    const bool negative = c == '-';
    if (negative) {
        c = buffer.snextc();
    }
    if (!isDigit(c)) {
        return fail(in, negative ? ReadFailure::kSignWithoutDigit : ReadFailure::kNoNumberLeft);
    }
    // Checked digit by digit, so a run of any length stops as soon as it is too large.
    const std::int32_t limit = negative ? kLargestNumber + 1 : kLargestNumber;
    std::int32_t magnitude = 0;
    for (; isDigit(c); c = buffer.snextc()) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            return fail(in, ReadFailure::kOutOfRange);
        }
    }
    value = static_cast<std::int16_t>(negative ? -magnitude : magnitude);
    return ReadFailure::kNone;
}

InputRead readInputNumbers(std::istream& in, const InputNumbers& start) {
    InputRead read{start, 0, ReadFailure::kNone};
    for (std::int16_t& number : read.numbers) {
        skipToNumber(in);
        read.failure = readNumber(in, number);
        if (read.failure != ReadFailure::kNone) {
            break;
        }
        ++read.readCount;
    }
    return read;
}

InputRead readInputNumbers(std::string_view text, const InputNumbers& start) {
    std::istringstream in{std::string(text)};
    return readInputNumbers(in, start);
}

InputNumbers startingNumbers(const HabitatProfile& profile) {
    InputNumbers numbers{};
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        numbers[kFirstBound + 2 * i] = static_cast<std::int16_t>(kDefaultProfile.ranges[i].low);
        numbers[kFirstBound + 2 * i + 1] =
            static_cast<std::int16_t>(kDefaultProfile.ranges[i].high);
        numbers[kFirstAmount + i] = profile.terraform[i];
    }
    return numbers;
}

HabitatProfile profileFromNumbers(const InputNumbers& numbers) {
    HabitatProfile profile{};
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        rangeFromPair(profile.ranges[i], numbers[kFirstBound + 2 * i],
                      numbers[kFirstBound + 2 * i + 1]);
        profile.terraform[i] = numbers[kFirstAmount + i];
    }
    return profile;
}

InputNumbers numbersOfProfile(const HabitatProfile& profile) {
    InputNumbers numbers{};
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        const ToleranceRange& range =
            isImmune(profile.ranges[i]) ? kImmuneRange : profile.ranges[i];
        numbers[kFirstBound + 2 * i] = static_cast<std::int16_t>(range.low);
        numbers[kFirstBound + 2 * i + 1] = static_cast<std::int16_t>(range.high);
        numbers[kFirstAmount + i] = profile.terraform[i];
    }
    return numbers;
}

std::string describeReadFailure(const InputRead& read) {
    if (read.failure == ReadFailure::kNone) {
        return {};
    }
    return "could not read number " + std::to_string(read.readCount + 1) + " (the " +
           std::string(kInputNumberNames[read.readCount].meaning) +
           "): " + std::string(describe(read.failure));
}

}  // namespace habcalc

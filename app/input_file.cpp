#include "input_file.h"

#include <fstream>
#include <string_view>

namespace habcalc {
namespace {

using Traits = std::char_traits<char>;

// Positions in the file of the first bound and of the first amount.
constexpr std::size_t kFirstBound = 0;
constexpr std::size_t kFirstAmount = 2 * kDimensionCount;

// What each of the nine numbers means, for messages about it.
constexpr std::array<std::string_view, kInputNumberCount> kNumberMeanings{
    "Grav lower bound",         "Grav upper bound",         "Temp lower bound",
    "Temp upper bound",         "Rad lower bound",          "Rad upper bound",
    "Grav terraforming amount", "Temp terraforming amount", "Rad terraforming amount",
};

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

TerraformAmounts amountsOf(const InputNumbers& numbers) {
    return {numbers[kFirstAmount], numbers[kFirstAmount + 1], numbers[kFirstAmount + 2]};
}

void echoAmounts(std::ostream& out, const TerraformAmounts& amounts) {
    out << "Terra: " << amounts[kGrav] << ", " << amounts[kTemp] << ", " << amounts[kRad]
        << std::endl;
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

InputNumbers startingNumbers(const HabitatProfile& profile) {
    InputNumbers numbers{};
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        numbers[kFirstBound + 2 * i] = static_cast<std::int16_t>(defaultProfile.ranges[i].low);
        numbers[kFirstBound + 2 * i + 1] = static_cast<std::int16_t>(defaultProfile.ranges[i].high);
        numbers[kFirstAmount + i] = profile.terraform[i];
    }
    return numbers;
}

void applyInputNumbers(const InputNumbers& numbers, HabitatProfile& profile) {
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        rangeFromPair(profile.ranges[i], numbers[kFirstBound + 2 * i],
                      numbers[kFirstBound + 2 * i + 1]);
    }
    profile.terraform = amountsOf(numbers);
}

void echoInputNumbers(std::ostream& out, const InputNumbers& numbers) {
    out << "Read from file: " << std::endl;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        out << kDimensionNames[i] << ": " << numbers[kFirstBound + 2 * i] << " - "
            << numbers[kFirstBound + 2 * i + 1] << std::endl;
    }
    echoAmounts(out, amountsOf(numbers));
    out << std::endl;
}

void echoProfile(std::ostream& out, const HabitatProfile& profile) {
    out << "Resulting input: " << std::endl;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        const ToleranceRange& range = profile.ranges[i];
        out << kDimensionNames[i] << ": ";
        if (isImmune(range)) {
            out << "immune" << std::endl;
        } else {
            out << range.low << " - " << range.high << std::endl;
        }
    }
    echoAmounts(out, profile.terraform);
    out << std::endl;
}

std::string readFailureText(const InputRead& read) {
    if (read.failure == ReadFailure::kNone) {
        return {};
    }
    return "could not read number " + std::to_string(read.readCount + 1) + " (the " +
           std::string(kNumberMeanings[read.readCount]) +
           "): " + std::string(describe(read.failure));
}

void reportReadFailure(std::ostream& err, const std::filesystem::path& path,
                       const InputRead& read) {
    if (read.failure == ReadFailure::kNone) {
        return;
    }
    err << path.string() << ": " << readFailureText(read)
        << "; it and the numbers after it keep their defaults." << std::endl;
}

bool readInputFile(const std::filesystem::path& path, HabitatProfile& profile, std::ostream& out,
                   std::ostream& err) {
    std::error_code ignored;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, ignored)) {
        in.open(path);
    }
    if (!in.is_open()) {
        out << "Could not open " << path.string() << " file" << std::endl << std::endl;
        return false;
    }
    const InputRead read = readInputNumbers(in, startingNumbers(profile));
    reportReadFailure(err, path, read);
    echoInputNumbers(out, read.numbers);
    applyInputNumbers(read.numbers, profile);
    echoProfile(out, profile);
    return true;
}

}  // namespace habcalc

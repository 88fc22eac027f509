/*
 * Turns free text into nine numbers with notes on likely slips, and converts between such numbers
 * and a profile. The stream and string forms wrap their source in a TextScanner and hand it to the
 * scanner form, which skips to each number, reads it and compares it with the one before. The
 * first failure ends that loop, and numbers not read keep their starting values. Bounds above the
 * scale are only noted here; profileFromNumbers caps them.
 */
#include "model/input_numbers.h"

#include <algorithm>
#include <streambuf>
#include <tuple>

namespace habcalc {
namespace {

constexpr std::int32_t kLargestNumber = 32767;

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// A text in memory as a stream buffer, read in place.
class MemoryText : public std::streambuf {
  public:
    explicit MemoryText(std::string_view text) {
        char* begin = const_cast<char*>(text.data());  // only ever read
        // The whole text is the get area, so the inherited underflow reports the end once it is
        // used up. Nothing is copied: the text must outlive this object.
        setg(begin, begin, begin + text.size());
    }
};

void takeDigits(TextScanner& text, NumberSpelling& spelling) {
    for (int c = text.peek(); isDigit(c); c = text.peek()) {
        spelling.append(static_cast<char>(c));
        text.take();
    }
}

// The notes a read collects, in the order found; sorted into text order at the end.
class Warnings {
  public:
    explicit Warnings(InputRead& read) : read_(read) {}

    void add(InputWarningKind kind, std::uint64_t line, std::size_t number,
             const NumberSpelling& first, const NumberSpelling& second = {}) {
        // Once the array is full, further notes are dropped without a sign.
        if (read_.warningCount < read_.warnings.size()) {
            read_.warnings[read_.warningCount++] = {kind, line, number, first, second};
        }
    }

    void sortIntoTextOrder() {
        // The kind breaks ties: in "1.120" the second number can have both a decimal point note
        // and one for being above the scale, with the same line and number.
        const auto key = [](const InputWarning& w) {
            return std::tuple(w.line, w.number, static_cast<int>(w.kind));
        };
        std::sort(read_.warnings.begin(),
                  read_.warnings.begin() + static_cast<std::ptrdiff_t>(read_.warningCount),
                  [&key](const InputWarning& a, const InputWarning& b) { return key(a) < key(b); });
    }

  private:
    InputRead& read_;
};

// Two numbers with nothing but a point between them, or a minus right after the first one's
// last digit, were most likely meant as one number or a range.
void noteJoin(Warnings& warnings, const SkippedText& gap, std::size_t number, std::uint64_t line,
              const NumberSpelling& before, const NumberSpelling& after) {
    const bool negative = after.text().starts_with('-');
    // "5.5" reads as 5 and 5 with one point skipped between them; "30-70" reads as 30 and -70 with
    // nothing skipped. A point followed by a minus, as in "3.-5", matches neither case.
    if (gap.count == 1 && gap.last == '.' && !negative) {
        warnings.add(InputWarningKind::kDecimalPoint, line, number, before, after);
    } else if (gap.count == 0 && negative) {
        warnings.add(InputWarningKind::kMinusAfterDigit, line, number, before, after);
    }
}

// Looks for a tenth number (a lone minus is none) and notes the first one found.
void noteExtraNumber(TextScanner& text, Warnings& warnings) {
    while (true) {
        skipToNumber(text);
        if (text.peek() == TextScanner::kEnd) {
            return;
        }
        const std::uint64_t line = text.line();
        NumberSpelling spelling;
        std::int16_t ignored = 0;
        const ReadFailure failure = readNumber(text, ignored, spelling);
        // A number too large still counts as an extra one. After a lone minus the loop goes on,
        // and it cannot stall because readNumber has already taken that minus.
        if (failure == ReadFailure::kNone || failure == ReadFailure::kOutOfRange) {
            // readNumber stops at the digit that makes a number too large, so the remaining digits
            // are added here to quote the number whole.
            takeDigits(text, spelling);
            warnings.add(InputWarningKind::kExtraNumber, line, kInputNumberCount, spelling);
            return;
        }
    }
}

void noteCappedBounds(const InputRead& read, const std::array<std::uint64_t, 6>& lines,
                      const std::array<NumberSpelling, 6>& spellings, Warnings& warnings) {
    for (std::size_t first = kFirstBound; first < kFirstAmount; first += 2) {
        // Either bound being negative makes the pair immune, as in rangeFromPair. A bound that was
        // not read counts here with its starting value.
        if (read.numbers[first] < 0 || read.numbers[first + 1] < 0) {
            continue;  // immune: the bounds are not used
        }
        // The readCount test keeps starting values out of the notes: if the text ends after "120",
        // only the first bound is looked at.
        for (std::size_t bound = first; bound < first + 2 && bound < read.readCount; ++bound) {
            if (read.numbers[bound] > kScaleMax) {
                warnings.add(InputWarningKind::kBoundAboveScale, lines[bound], bound,
                             spellings[bound]);
            }
        }
    }
}

}  // namespace

void NumberSpelling::append(char c) {
    // Only the quoted spelling is shortened; readNumber works out the value separately, so a long
    // run of leading zeros still reads correctly.
    if (length < chars.size()) {
        chars[length++] = c;
    } else {
        cut = true;
    }
}

SkippedText skipToNumber(TextScanner& text) {
    static constexpr CharacterSet kNumberStarts = characterSet("-0123456789");
    const std::uint64_t count = text.skipUntil(kNumberStarts);
    // With nothing skipped, the last character taken would belong to the number before the gap, so
    // kEnd stands in for it.
    return {count, count > 0 ? text.lastTaken() : TextScanner::kEnd};
}

// On failure `value` is left untouched, which is how readInputNumbers keeps the starting value.
// The caller is expected to have skipped to a digit or minus; anything else gives kNoNumberLeft
// or, at the size limit, kTooMuchInput.
ReadFailure readNumber(TextScanner& text, std::int16_t& value, NumberSpelling& spelling) {
    spelling = {};
    int c = text.peek();
    const bool negative = c == '-';
    if (negative) {
        spelling.append('-');
        text.take();
        c = text.peek();
    }
    if (!isDigit(c)) {
        // Tested first, so that a text cut off by the limit is not reported as one that lacks a
        // number.
        if (text.limitReached()) {
            return ReadFailure::kTooMuchInput;
        }
        return negative ? ReadFailure::kSignWithoutDigit : ReadFailure::kNoNumberLeft;
    }
    // Checked digit by digit, so a run of any length stops as soon as it is too large.
    const std::int32_t limit = negative ? kLargestNumber + 1 : kLargestNumber;
    std::int32_t magnitude = 0;
    for (; isDigit(c); c = text.peek()) {
        magnitude = magnitude * 10 + (c - '0');
        spelling.append(static_cast<char>(c));
        text.take();
        // The limit is one higher for negatives, so -32768 is read and 32768 refused. Stopping
        // here also keeps the sum small: the largest magnitude that can arise is 32768 * 10 + 9 =
        // 327689.
        if (magnitude > limit) {
            return ReadFailure::kOutOfRange;
        }
    }
    value = static_cast<std::int16_t>(negative ? -magnitude : magnitude);
    return ReadFailure::kNone;
}

InputRead readInputNumbers(TextScanner& text, const InputNumbers& start) {
    InputRead read{start, 0, ReadFailure::kNone};
    Warnings warnings(read);
    std::array<std::uint64_t, kFirstAmount> boundLines{};
    std::array<NumberSpelling, kFirstAmount> boundSpellings{};
    NumberSpelling previous;
    for (std::size_t i = 0; i < kInputNumberCount; ++i) {
        const SkippedText gap = skipToNumber(text);
        const std::uint64_t line = text.line();
        NumberSpelling spelling;
        read.failure = readNumber(text, read.numbers[i], spelling);
        if (read.failure != ReadFailure::kNone) {
            break;
        }
        // Counts successes only, so after a failure it is the index of the number that failed. "30
        // 70 x" gives a readCount of 2 and kNoNumberLeft.
        ++read.readCount;
        if (i > 0) {
            noteJoin(warnings, gap, i, line, previous, spelling);
        }
        if (i < kFirstAmount) {
            boundLines[i] = line;
            boundSpellings[i] = spelling;
        }
        previous = spelling;
    }
    // An extra number makes sense only once all nine are read; after a failure the scanner still
    // stands where reading stopped.
    if (read.failure == ReadFailure::kNone) {
        noteExtraNumber(text, warnings);
    }
    // Runs after the loop because immunity depends on both bounds of a pair. These notes therefore
    // come after later ones in the text, and the sort must follow.
    noteCappedBounds(read, boundLines, boundSpellings, warnings);
    warnings.sortIntoTextOrder();
    return read;
}

InputRead readInputNumbers(std::istream& in, const InputNumbers& start) {
    // Reads the buffer directly, so the stream's state flags are neither consulted nor set. The
    // stream must have a buffer.
    TextScanner text(*in.rdbuf());
    return readInputNumbers(text, start);
}

InputRead readInputNumbers(std::string_view text, const InputNumbers& start) {
    MemoryText memory(text);
    TextScanner scanner(memory);
    return readInputNumbers(scanner, start);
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
        // Bounds lie in pairs and the amounts follow them: dimension 1 takes its bounds from
        // kFirstBound + 2 and + 3, and its amount from kFirstAmount + 1.
        rangeFromPair(profile.ranges[i], numbers[kFirstBound + 2 * i],
                      numbers[kFirstBound + 2 * i + 1]);
        profile.terraform[i] = numbers[kFirstAmount + i];
    }
    return profile;
}

InputNumbers numbersOfProfile(const HabitatProfile& profile) {
    InputNumbers numbers{};
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        // An immune range may hold any `high`, so both bounds are written as -1. That gives each
        // immune dimension one spelling, which profileFromNumbers turns back into kImmuneRange.
        const ToleranceRange& range =
            isImmune(profile.ranges[i]) ? kImmuneRange : profile.ranges[i];
        numbers[kFirstBound + 2 * i] = static_cast<std::int16_t>(range.low);
        numbers[kFirstBound + 2 * i + 1] = static_cast<std::int16_t>(range.high);
        numbers[kFirstAmount + i] = profile.terraform[i];
    }
    return numbers;
}

}  // namespace habcalc

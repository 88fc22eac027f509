#include "model/input_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace habcalc {
namespace {

constexpr InputNumbers kStart{30, 70, 30, 70, 30, 70, 0, 0, 0};

struct ReadCase {
    std::string text;
    std::vector<std::int16_t> expectedRead;  // the numbers read, in order
    ReadFailure failure;                     // what stopped the read, if it stopped early
};

InputRead readText(const std::string& text) {
    return readInputNumbers(text, kStart);
}

// Unread numbers must keep their start values; long texts are shown cut short.
void expectReads(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
        const std::string shown = c.text.substr(0, 40);
        const InputRead read = readText(c.text);
        EXPECT_EQ(read.failure, c.failure) << "text \"" << shown << '"';
        ASSERT_EQ(read.readCount, c.expectedRead.size()) << "text \"" << shown << '"';
        for (std::size_t i = 0; i < kInputNumberCount; ++i) {
            const std::int16_t expected = i < c.expectedRead.size() ? c.expectedRead[i] : kStart[i];
            EXPECT_EQ(read.numbers[i], expected) << "number " << i + 1 << " of \"" << shown << '"';
        }
    }
}

TEST(ReadInputNumbers, SkipsSeparatorsAndTakesEveryMinusAsASign) {
    expectReads({
        {"Grav 15 85\nTemp -1 -1\nRad 10 90\nTerra 5 0 0",
         {15, 85, -1, -1, 10, 90, 5, 0, 0},
         ReadFailure::kNone},
        {"15-85", {15, -85}, ReadFailure::kNoNumberLeft},
        {"+5", {5}, ReadFailure::kNoNumberLeft},
        {"-0 50", {0, 50}, ReadFailure::kNoNumberLeft},
        {"007", {7}, ReadFailure::kNoNumberLeft},
        {"15abc85", {15, 85}, ReadFailure::kNoNumberLeft},
        {"1,000", {1, 0}, ReadFailure::kNoNumberLeft},
        {"5.5", {5, 5}, ReadFailure::kNoNumberLeft},
        {"1 2 3 4 5 6 7 8 9 10 11", {1, 2, 3, 4, 5, 6, 7, 8, 9}, ReadFailure::kNone},
        {"1 2 3 4 5 6 7 8 9", {1, 2, 3, 4, 5, 6, 7, 8, 9}, ReadFailure::kNone},
    });
}

TEST(ReadInputNumbers, StopsAtTheFirstNumberThatCannotBeRead) {
    expectReads({
        {"", {}, ReadFailure::kNoNumberLeft},
        {"no digits at all", {}, ReadFailure::kNoNumberLeft},
        {"40000 50", {}, ReadFailure::kOutOfRange},
        {"-32768 32767 32768 5", {-32768, 32767}, ReadFailure::kOutOfRange},
        {"-32769", {}, ReadFailure::kOutOfRange},
        {"--5 6", {}, ReadFailure::kSignWithoutDigit},
        {"15 - 85", {15}, ReadFailure::kSignWithoutDigit},
        {"1 2 -", {1, 2}, ReadFailure::kSignWithoutDigit},
        {std::string(1'000'000, '9') + " 5", {}, ReadFailure::kOutOfRange},
        {"1 " + std::string(100'000, '0') + "7 8", {1, 7, 8}, ReadFailure::kNoNumberLeft},
    });
}

TEST(ReadNumber, LeavesTheValueUnchangedWhenItFails) {
    // No skipping here: the number must start at the first character.
    for (const char* text : {"x 12", "-x", "40000", "-", ""}) {
        std::istringstream in(text);
        TextScanner scanner(*in.rdbuf());
        std::int16_t value = 99;
        NumberSpelling spelling;
        EXPECT_NE(readNumber(scanner, value, spelling), ReadFailure::kNone) << '"' << text << '"';
        EXPECT_EQ(value, 99) << '"' << text << '"';
    }
}

std::string utf16(std::u16string_view text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

TEST(ReadInputNumbers, DecodesUtf16TextsLikeTheirPlainForm) {
    const struct {
        std::u16string utf16;
        std::string plain;
    } cases[] = {
        {u"Grav 15 85\r\nTemp -1 -1\r\nRad 10 90\r\nTerra 5 0 0\r\n",
         "Grav 15 85\nTemp -1 -1\nRad 10 90\nTerra 5 0 0\n"},
        {u"Grav\u00B0 15 85 \U0001D50A 30 70 10 90 5 0 0", "Grav 15 85 x 30 70 10 90 5 0 0"},
        {std::u16string(10000, u' ') + u"15 85 30 70 10 90 1 2 3", "15 85 30 70 10 90 1 2 3"},
        {u"15.5 85 30", "15.5 85 30"},
        {u"1 2 3 4 5 6 7 8", "1 2 3 4 5 6 7 8"},
    };
    for (const auto& c : cases) {
        const InputRead plain = readText(c.plain);
        for (const bool littleEndian : {true, false}) {
            const InputRead decoded = readText(utf16(c.utf16, littleEndian));
            SCOPED_TRACE(c.plain + (littleEndian ? " (little-endian)" : " (big-endian)"));
            EXPECT_EQ(decoded.numbers, plain.numbers);
            EXPECT_EQ(decoded.readCount, plain.readCount);
            EXPECT_EQ(decoded.failure, plain.failure);
            EXPECT_EQ(decoded.warningCount, plain.warningCount);
        }
    }
}

struct ExpectedWarning {
    InputWarningKind kind;
    std::uint64_t line;
    std::size_t number;
    std::string first;
    std::string second;
};

std::string spelled(const NumberSpelling& spelling) {
    return std::string(spelling.text()) + (spelling.cut ? "..." : "");
}

TEST(ReadInputNumbers, NotesLikelyTyposWithTheirLineAndSpelling) {
    using enum InputWarningKind;
    const std::string zeros(20, '0');
    const struct {
        std::string text;
        std::vector<ExpectedWarning> expected;
    } cases[] = {
        {"15.5 85 30 70 30 70 0 0 0",
         {{kDecimalPoint, 1, 1, "15", "5"}, {kExtraNumber, 1, 9, "0", ""}}},
        {"15 85\n30.05 70", {{kDecimalPoint, 2, 3, "30", "05"}}},
        {"15.5.5", {{kDecimalPoint, 1, 1, "15", "5"}, {kDecimalPoint, 1, 2, "5", "5"}}},
        {"1." + zeros + "7", {{kDecimalPoint, 1, 1, "1", std::string(16, '0') + "..."}}},
        {"Temp 15-85", {{kMinusAfterDigit, 1, 1, "15", "-85"}}},
        {"1 2 3 4 5 6 7 8 9 10", {{kExtraNumber, 1, 9, "10", ""}}},
        {"1 2 3 4 5 6 7 8 9\n\n - x 0042 7", {{kExtraNumber, 3, 9, "0042", ""}}},
        {"1 2 3 4 5 6 7 8 9\r99999999", {{kExtraNumber, 2, 9, "99999999", ""}}},
        {"1 2 3 4 5 6 7 8 0.5", {{kExtraNumber, 1, 9, "5", ""}}},
        {"Grav 15 150\r\nTemp 200 300",
         {{kBoundAboveScale, 1, 1, "150", ""},
          {kBoundAboveScale, 2, 2, "200", ""},
          {kBoundAboveScale, 2, 3, "300", ""}}},
        {"200 1.5", {{kBoundAboveScale, 1, 0, "200", ""}, {kDecimalPoint, 1, 2, "1", "5"}}},
        {"15.5 40000 7", {{kDecimalPoint, 1, 1, "15", "5"}}},
        {"0150", {{kBoundAboveScale, 1, 0, "0150", ""}}},  // its partner keeps 70
        // Nothing to warn of: immune pairs are not capped, amounts are not bounds, and only a
        // point alone between digits or a minus right after one joins numbers.
        {"-1 150 101 -1 0 100 500 500 500", {}},
        {"10..90 1 -2 15.-5 3 4 5", {}},
        {"1 2 3 4 5 6 7 8 9 - x", {}},
    };
    for (const auto& c : cases) {
        const InputRead read = readText(c.text);
        SCOPED_TRACE("text \"" + c.text + '"');
        EXPECT_EQ(read.warningCount, c.expected.size());
        for (std::size_t i = 0; i < std::min(c.expected.size(), read.warningCount); ++i) {
            const InputWarning& warning = read.warnings[i];
            const ExpectedWarning& expected = c.expected[i];
            EXPECT_EQ(warning.kind, expected.kind) << "warning " << i;
            EXPECT_EQ(warning.line, expected.line) << "warning " << i;
            EXPECT_EQ(warning.number, expected.number) << "warning " << i;
            EXPECT_EQ(spelled(warning.first), expected.first) << "warning " << i;
            EXPECT_EQ(spelled(warning.second), expected.second) << "warning " << i;
        }
    }
}

TEST(ReadInputNumbers, StopsAtTheTextLimitAndKeepsTheRestAtTheirStart) {
    const std::string filler(100, '\0');
    const struct {
        std::string text;
        std::size_t readCount;
        ReadFailure failure;
    } cases[] = {
        {filler + "1 2 3 4 5 6 7 8 9", 0, ReadFailure::kTooMuchInput},
        {"1 2 3 " + filler + "4 5 6 7 8 9", 3, ReadFailure::kTooMuchInput},
        {"1 2 3 4 5 6 7 8 9" + filler + "10", 9, ReadFailure::kNone},  // no tenth number seen
        {"1 2 3 4 5 6 7 8", 8, ReadFailure::kNoNumberLeft},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        TextScanner text(*in.rdbuf(), 50);
        const InputRead read = readInputNumbers(text, kStart);
        EXPECT_EQ(read.readCount, c.readCount) << "case with " << c.readCount;
        EXPECT_EQ(read.failure, c.failure) << "case with " << c.readCount;
        EXPECT_EQ(read.warningCount, 0U) << "case with " << c.readCount;
        for (std::size_t i = read.readCount; i < kInputNumberCount; ++i) {
            EXPECT_EQ(read.numbers[i], kStart[i]) << "number " << i + 1;
        }
    }
}

TEST(ProfileFromNumbers, BuildsRangesFromPairsAndTakesAmountsAsTheyAre) {
    const HabitatProfile profile = profileFromNumbers({70, 30, 0, 0, 200, 150, -1, 7, 32767});
    EXPECT_EQ(profile.ranges[kGrav].low, 30);
    EXPECT_EQ(profile.ranges[kGrav].high, 70);
    EXPECT_EQ(profile.ranges[kTemp].low, 0);
    EXPECT_EQ(profile.ranges[kTemp].high, 0);
    EXPECT_EQ(profile.ranges[kRad].low, 100);
    EXPECT_EQ(profile.ranges[kRad].high, 100);
    EXPECT_EQ(profile.terraform, (TerraformAmounts{-1, 7, 32767}));
}

}  // namespace
}  // namespace habcalc

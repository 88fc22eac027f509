#include "model/input_numbers.h"

#include <gtest/gtest.h>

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

TEST(ReadNumber, FailsEveryReadAfterAFailedOne) {
    std::istringstream in("x 12");
    std::int16_t value = 99;
    EXPECT_EQ(readNumber(in, value), ReadFailure::kNoNumberLeft);  // not skipped to the digits
    skipToNumber(in);
    EXPECT_EQ(readNumber(in, value), ReadFailure::kNoNumberLeft);
    EXPECT_EQ(value, 99);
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

TEST(DescribeReadFailure, NamesTheNumberItsMeaningAndTheReason) {
    EXPECT_EQ(describeReadFailure(readText("15 85 30 40000")),
              "could not read number 4 (the Temp upper bound): not in -32768..32767");
    EXPECT_EQ(describeReadFailure(readText("1 2 3 4 5 6 7 8")),
              "could not read number 9 (the Rad terraforming amount): no number left");
    EXPECT_EQ(describeReadFailure(readText("1 2 3 4 5 6 7 8 9")), "");
}

}  // namespace
}  // namespace habcalc

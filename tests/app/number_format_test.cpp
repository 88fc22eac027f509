/*
 * Pins the exact text of numbers in the two output styles, general with six significant digits and
 * fixed with a given number of decimals, including the one spelling both use for a value that is
 * not a number.
 */
#include "app/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace habcalc {
namespace {

TEST(FormatGeneral, PrintsSixSignificantDigitsLikePercentG) {
    // The style is chosen after rounding: 999999.5 rounds up to 1000000, whose exponent 6 calls
    // for "1e+06", while 0.000099999996 rounds up to 0.0001, whose exponent -4 is still written
    // out.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {73306700 / 801900.0, "91.4163"},
        {100 / 801900.0, "0.000124704"},
        {1 / 801900.0, "1.24704e-06"},
        {80 / 801900.0, "9.97631e-05"},
        {50.0, "50"},
        {0.0, "0"},
        {100.0, "100"},
        {32.76583, "32.7658"},
        {999999.5, "1e+06"},
        {123456.0, "123456"},
        {0.000099999996, "0.0001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatGeneral(c.value), c.expected) << "value " << c.value;
    }
}

TEST(FormatGeneral, PrintsNotANumberWithoutSign) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(formatGeneral(nan), "NaN");
    // A NaN can carry a sign bit, which printf may show as "-nan"; the text must not depend on it.
    EXPECT_EQ(formatGeneral(-nan), "NaN");
    EXPECT_EQ(formatGeneral(0.0 / std::sqrt(0.0)), "NaN");
    EXPECT_EQ(formatFixed(nan, 2), "NaN");
}

TEST(FormatFixed, RoundsToTheGivenDecimals) {
    EXPECT_EQ(formatFixed(6883300 / 801900.0, 2), "8.58");
    EXPECT_EQ(formatFixed(0.0, 2), "0.00");
    EXPECT_EQ(formatFixed(100.0, 2), "100.00");
    EXPECT_EQ(formatFixed(0.005, 2), "0.01");  // 0.005 is stored a hair above
}

}  // namespace
}  // namespace habcalc

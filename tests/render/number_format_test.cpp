#include "render/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace habcalc {
namespace {

TEST(FormatGeneral, PrintsSixSignificantDigitsLikePercentG) {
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

// The one rule for a difference, on the page and in the one-line summary: a sign always, and a
// difference too small to show is "+0.00", never "-0.00".
TEST(FormatSignedFixed, SignsEveryDifferenceAndZeroAsPlus) {
    const struct {
        double difference;
        int digits;
        const char* text;
    } cases[] = {
        {1.25, 2, "+1.25"},
        {-0.5, 2, "-0.50"},
        {0.0, 2, "+0.00"},
        {-0.0, 2, "+0.00"},
        {-0.004, 2, "+0.00"},
        {0.004, 2, "+0.00"},
        {-0.005001, 2, "-0.01"},
        {-0.4, 0, "+0"},
        {-100.0, 0, "-100"},
        {0.00004, 4, "+0.0000"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatSignedFixed(c.difference, c.digits), c.text)
            << c.difference << " in " << c.digits << " decimals";
    }
}

// The WebAssembly build has no floating-point std::to_chars and formats with snprintf instead;
// both ways must give the page and the console the same text for every value they print.
TEST(FormatWithPrintf, GivesTheSameTextAsToChars) {
    std::vector<double> values{
        0.0,    -0.0,   1e-300, 1e300,   999999.5, 0.000099999996,
        0.125,  0.005,  2.675,  1.0 / 3, -2.5,     12345678.9,
        5e-324, 0.0001, 1e-5,   1e16,    -1e-7,    std::numeric_limits<double>::infinity()};
    for (std::int32_t counter = 0; counter <= 80190000; counter += 997) {
        values.push_back(counter / 801900.0);
        values.push_back(counter / 8019000.0);
    }
    std::mt19937_64 generator(20261216);
    std::uniform_real_distribution<double> exponent(-12, 12);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int i = 0; i < 30000; ++i) {
        values.push_back(mantissa(generator) * std::pow(10.0, exponent(generator)));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double value = values[i];
        ASSERT_EQ(formatGeneral(value), formatGeneralWithPrintf(value))
            << "general, value " << std::hexfloat << value;
        ASSERT_EQ(formatExact(value), formatExactWithPrintf(value))
            << "exact, value " << std::hexfloat << value;
        // Lists of designs show up to kMostDecimals (render/figures.h) decimals; every tenth
        // value is tried in all of them, the rest in the usual few.
        const int most = i % 10 == 0 ? 17 : 6;
        for (int digits = 0; digits <= most; ++digits) {
            ASSERT_EQ(formatFixed(value, digits), formatFixedWithPrintf(value, digits))
                << "fixed with " << digits << " decimals, value " << std::hexfloat << value;
        }
    }
}

// The exact text reads back as the very same double, whichever it is.
TEST(FormatExact, ReadsBackAsTheSameDouble) {
    const double values[] = {0.0,
                             1.0 / 3,
                             59.914325174,
                             100 - 100.0 / 80190000,
                             1e-300,
                             1e300,
                             5e-324,
                             -2.5,
                             0.1 + 0.2,
                             1234.5678,
                             99.999998752961716,
                             38.166666666666664};
    for (const double value : values) {
        EXPECT_EQ(std::strtod(formatExact(value).c_str(), nullptr), value) << formatExact(value);
    }
    EXPECT_EQ(formatExact(0.5), "0.5");
    EXPECT_EQ(formatExact(1.0 / 3), "0.33333333333333331");
    EXPECT_EQ(formatExact(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

}  // namespace
}  // namespace habcalc

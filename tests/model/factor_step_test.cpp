#include "model/factor_step.h"

#include <gtest/gtest.h>

#include <limits>

namespace habcalc {
namespace {

// The reduction as the 80-bit extended format computes it, where long double is that format.
std::int32_t extendedReference(std::int32_t factor, std::int32_t distance, std::int32_t halfWidth) {
    const long double quotient = static_cast<long double>(distance) / halfWidth;
    const long double remaining = 1.5L - quotient;
    return static_cast<std::int32_t>(factor * remaining);
}

TEST(ReduceFactor, RoundsLikeExtendedPrecisionNotLikeExactArithmetic) {
    EXPECT_EQ(reduceFactor(10000, 18, 25), 7799);  // exact and double arithmetic give 7800
    EXPECT_EQ(reduceFactor(10000, 20, 20), 5000);
    EXPECT_EQ(reduceFactor(5000, 20, 20), 2500);
    EXPECT_EQ(reduceFactor(10000, 2, 3), 8333);
    EXPECT_EQ(reduceFactor(8333, 16, 20), 5833);
}

// Every factor and every distance and half-width up to 50 that scores 49 or less, which is the
// whole domain the planet value can reach (half-widths never exceed 50).
TEST(ReduceFactor, MatchesExtendedPrecisionOverTheWholeDomain) {
    if (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    }
    long compared = 0;
    for (std::int16_t halfWidth = 1; halfWidth <= 50; ++halfWidth) {
        for (std::int16_t distance = 0; distance <= halfWidth; ++distance) {
            if (100 - (distance * 100) / halfWidth > 49) {
                continue;
            }
            for (std::int32_t factor = 1; factor <= 10000; ++factor) {
                const std::int32_t expected = extendedReference(factor, distance, halfWidth);
                const std::int32_t actual = reduceFactor(factor, distance, halfWidth);
                ASSERT_EQ(actual, expected) << "factor " << factor << ", distance " << distance
                                            << ", half-width " << halfWidth;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace habcalc

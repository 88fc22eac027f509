#include "model/habitat_profile.h"

#include <gtest/gtest.h>

namespace habcalc {
namespace {

struct PairCase {
    std::int16_t a;
    std::int16_t b;
    ToleranceRange expected;
};

TEST(RangeFromPair, OrdersCapsAndMarksImmunity) {
    const PairCase cases[] = {
        {-1, 50, {-1, -1}},     {50, -1, {-1, -1}},
        {0, -1, {-1, -1}},      {-32768, -32768, {-1, -1}},
        {80, 20, {20, 80}},     {20, 80, {20, 80}},
        {150, 120, {100, 100}}, {100, 30, {30, 100}},
        {250, 40, {40, 100}},   {0, 0, {0, 0}},
        {5, 5, {5, 5}},         {32767, 0, {0, 100}},
    };
    for (const PairCase& c : cases) {
        ToleranceRange range{123, 456};
        rangeFromPair(range, c.a, c.b);
        EXPECT_EQ(range.low, c.expected.low) << "pair (" << c.a << ", " << c.b << ")";
        EXPECT_EQ(range.high, c.expected.high) << "pair (" << c.a << ", " << c.b << ")";
    }
}

}  // namespace
}  // namespace habcalc

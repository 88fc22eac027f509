#include "render/svg_writer.h"

#include <gtest/gtest.h>

namespace habcalc {
namespace {

// A coordinate in a general format would read "5e-05" for the height of a bar of a tiny share,
// which some viewers refuse; a rounded negative zero would read "-0".
TEST(SvgNumber, WritesThousandthsWithoutExponentOrTrailingZeros) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {480, "480"},      {12.5, "12.5"},         {0.125, "0.125"}, {5e-05, "0"},
        {0.0006, "0.001"}, {-0.0001, "0"},         {-2.25, "-2.25"}, {1e7, "10000000"},
        {99.9996, "100"},  {183.33333, "183.333"}, {0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(svgNumber(c.value), c.text) << c.value;
    }
}

}  // namespace
}  // namespace habcalc

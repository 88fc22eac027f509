#include "render/planet_report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace habcalc {
namespace {

TEST(PlanetWeight, IsTheProductOfItsValuesWeights) {
    const struct {
        PlanetPoint point;
        const char* line;
    } rows[] = {
        {{50, 50, 50}, "Weight: 100 (Grav 10 x Temp 10 x Rad 1) of the grid's 80190000\n"},
        {{10, 9, 1}, "Weight: 90 (Grav 10 x Temp 9 x Rad 1) of the grid's 80190000\n"},
        {{99, 1, 99}, "Weight: 1 (Grav 1 x Temp 1 x Rad 1) of the grid's 80190000\n"},
        {{0, 50, 100}, "Weight: 0 (Grav 0 x Temp 10 x Rad 0) of the grid's 80190000\n"},
    };
    for (const auto& row : rows) {
        std::ostringstream out;
        printPlanetWeight(out, row.point);
        EXPECT_EQ(out.str(), row.line);
    }
}

}  // namespace
}  // namespace habcalc

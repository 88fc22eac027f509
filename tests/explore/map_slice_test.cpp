/*
 * Checks a flat cut through the planets, with one dimension held at a value and the other two
 * spread over a grid. slicePlanet places a grid point, sliceValues fills the grid for one design,
 * and slicePlanets and sliceDifference add counts and a comparison with a baseline. The totals are
 * recounted here from the returned grids, so counts and grids must agree.
 */
#include "explore/map_slice.h"

#include <gtest/gtest.h>

#include "model/input_numbers.h"

namespace habcalc {
namespace {

// Only the middle dimension can be terraformed here, by 3, while in kSample that dimension is
// immune.
const InputNumbers kOddWidths{30, 71, 25, 76, 47, 53, -1, 3, -1};
const InputNumbers kSample{15, 85, -1, -1, 10, 90, 5, 0, 0};

// A planet counts as habitable with a value of 1 or more, as the habitable share counts it.
TEST(PlanetChange, ComparesTheValuesOnBothSidesOfHabitable) {
    // The line runs between 0 and 1: 1 against 0 is gained, yet 0 against -15 is no improvement,
    // because neither planet is habitable.
    const struct {
        std::int16_t value;
        std::int16_t baseline;
        PlanetChange change;
    } rows[] = {
        {1, 0, PlanetChange::kGained},
        {50, -15, PlanetChange::kGained},
        {0, 1, PlanetChange::kLost},
        {-30, 100, PlanetChange::kLost},
        {51, 50, PlanetChange::kBetter},
        {1, 2, PlanetChange::kWorse},
        {7, 7, PlanetChange::kSame},
        {0, -15, PlanetChange::kUninhabitableInBoth},
        {0, 0, PlanetChange::kUninhabitableInBoth},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(planetChange(row.value, row.baseline), row.change)
            << row.value << " against " << row.baseline;
    }
}

TEST(MapSlice, LaysTheOtherTwoDimensionsOutInTheirOrder) {
    // The three values differ, so a swapped pair of coordinates would show.
    EXPECT_EQ(slicePlanet({kRad, 9}, 1, 2), (PlanetPoint{1, 2, 9}));
    EXPECT_EQ(slicePlanet({kTemp, 9}, 1, 2), (PlanetPoint{1, 9, 2}));
    EXPECT_EQ(slicePlanet({kGrav, 9}, 1, 2), (PlanetPoint{9, 1, 2}));
    const HabitatProfile profile = profileFromNumbers(kOddWidths);
    const SliceValues values = sliceValues(profile, {kTemp, 30});
    // Rows follow the later of the two free dimensions and columns the earlier. Both start at 1,
    // so row 60 is 61 and column 10 is 11.
    EXPECT_EQ(values[60][10], profileValue(profile, untouchedPlanet({11, 30, 61})));
}

// The planets inside every range are those of value 0 or more; a planet's change is that of its
// values in both, and the counts add up to the slice.
TEST(SlicePlanets, CountThePlanetsInsideEveryRangeAndEachChange) {
    const HabitatProfile design = profileFromNumbers(kOddWidths);
    const HabitatProfile baseline = profileFromNumbers(kSample);
    // A value of 50 lies inside both designs' last range, while 3 lies below both first ranges,
    // 30..71 and 15..85, so the second slice covers planets outside a range.
    for (const MapSlice& slice : {MapSlice{kRad, 50}, MapSlice{kGrav, 3}}) {
        const SlicePlanets planets = slicePlanets(design, slice);
        const SliceDifference difference = sliceDifference(design, baseline, slice);
        std::int32_t inside = 0;
        PlanetChangeCounts counts{};
        for (std::size_t row = 0; row < kGridSize; ++row) {
            for (std::size_t column = 0; column < kGridSize; ++column) {
                const std::int16_t value = planets.values[row][column];
                const std::int16_t pinned = difference.baselineValues[row][column];
                // A value of 0 counts as inside although it is not habitable.
                inside += value >= 0 ? 1 : 0;
                ASSERT_EQ(difference.changes[row][column], planetChange(value, pinned));
                // The change's own value is its place in the counts.
                ++counts[static_cast<std::size_t>(planetChange(value, pinned))];
            }
        }
        EXPECT_EQ(planets.insideEveryRange, inside);
        EXPECT_EQ(difference.values, planets.values);
        EXPECT_EQ(difference.baselineValues, sliceValues(baseline, slice));
        EXPECT_EQ(difference.counts, counts);
    }
}

}  // namespace
}  // namespace habcalc

/*
 * Works out the planet values on one plane of the grid, and compares two designs on the same
 * plane. The fixed dimension decides which two dimensions vary, slicePlanet builds a planet from
 * them, and sliceValues scores each one. slicePlanets and sliceDifference both start from those
 * values, so their rows and columns line up.
 */
#include "explore/map_slice.h"

#include <algorithm>

namespace habcalc {
namespace {

bool habitable(std::int16_t value) {
    return value >= 1;
}

}  // namespace

Dimension acrossOf(const MapSlice& slice) {
    return slice.fixed == kGrav ? kTemp : kGrav;
}

Dimension upwardOf(const MapSlice& slice) {
    return slice.fixed == kRad ? kTemp : kRad;
}

// The fixed, across and upward dimensions differ for each choice of the fixed one, so all three
// coordinates are set.
PlanetPoint slicePlanet(const MapSlice& slice, std::int16_t across, std::int16_t upward) {
    PlanetPoint point{};
    point[slice.fixed] = slice.value;
    point[acrossOf(slice)] = across;
    point[upwardOf(slice)] = upward;
    return point;
}

SliceValues sliceValues(const HabitatProfile& profile, const MapSlice& slice) {
    SliceValues values{};
    for (std::size_t row = 0; row < kGridSize; ++row) {
        for (std::size_t column = 0; column < kGridSize; ++column) {
            const auto across = static_cast<std::int16_t>(kGridFirst + static_cast<int>(column));
            const auto upward = static_cast<std::int16_t>(kGridFirst + static_cast<int>(row));
            values[row][column] =
                profileValue(profile, untouchedPlanet(slicePlanet(slice, across, upward)));
        }
    }
    return values;
}

// Habitability is compared before the values, so the later tests need to look at one value only.
// Values of 0 and -5 count as uninhabitable in both although they differ, while 1 against 0 is
// gained.
PlanetChange planetChange(std::int16_t value, std::int16_t baselineValue) {
    if (habitable(value) != habitable(baselineValue)) {
        return habitable(value) ? PlanetChange::kGained : PlanetChange::kLost;
    }
    if (!habitable(value)) {
        return PlanetChange::kUninhabitableInBoth;
    }
    if (value == baselineValue) {
        return PlanetChange::kSame;
    }
    return value > baselineValue ? PlanetChange::kBetter : PlanetChange::kWorse;
}

SlicePlanets slicePlanets(const HabitatProfile& profile, const MapSlice& slice) {
    SlicePlanets planets{slice, sliceValues(profile, slice), 0};
    for (const SliceRow& row : planets.values) {
        // Counts from 0, not from 1 as habitable does: a planet worth 0 lies inside the ranges but
        // is not habitable.
        planets.insideEveryRange += static_cast<std::int32_t>(
            std::count_if(row.begin(), row.end(), [](std::int16_t value) { return value >= 0; }));
    }
    return planets;
}

SliceDifference sliceDifference(const HabitatProfile& profile, const HabitatProfile& baseline,
                                const MapSlice& slice) {
    // The empty braces zero the counts, which the loop below only increments.
    SliceDifference difference{
        slice, sliceValues(profile, slice), sliceValues(baseline, slice), {}, {}};
    for (std::size_t row = 0; row < kGridSize; ++row) {
        for (std::size_t column = 0; column < kGridSize; ++column) {
            const PlanetChange change = planetChange(difference.values[row][column],
                                                     difference.baselineValues[row][column]);
            difference.changes[row][column] = change;
            ++difference.counts[static_cast<std::size_t>(change)];
        }
    }
    return difference;
}

}  // namespace habcalc

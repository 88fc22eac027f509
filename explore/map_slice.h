#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/habitat_profile.h"
#include "model/planet_value.h"
#include "survey/grid.h"

namespace habcalc {

// A slice of the grid for a map: the planets whose value in `fixed` is `value`, laid out with
// the other two dimensions in their order, the first across and the second upward: Grav x Temp
// at a Rad value, Grav x Rad at a Temp value, Temp x Rad at a Grav value. No files, no state:
// the command line's maps and the page both take it.
struct MapSlice {
    Dimension fixed;
    std::int16_t value;
};

// The Rad value of the planets a map shows when none is given: the middle of the grid.
inline constexpr std::int16_t kDefaultMapRad = 50;

// The dimension across the slice, and the one upward.
Dimension acrossOf(const MapSlice& slice);
Dimension upwardOf(const MapSlice& slice);

// The planet of the slice at `across` and `upward` (grid values, 1..99).
PlanetPoint slicePlanet(const MapSlice& slice, std::int16_t across, std::int16_t upward);

// The planet values of a slice by row, the first row the lowest upward value (1) and each row's
// first value the lowest across (1): values[upward - 1][across - 1]. Negative for a planet
// outside some range.
using SliceRow = std::array<std::int16_t, kGridSize>;
using SliceValues = std::array<SliceRow, kGridSize>;

// `profile` as `rangeFromPair` builds its ranges; the slice's value on the grid (1..99; other
// values are scored as given).
SliceValues sliceValues(const HabitatProfile& profile, const MapSlice& slice);

// A slice of one design, as its map shows it: the planet values, and how many planets are
// inside every range (a value of 0 or more).
struct SlicePlanets {
    MapSlice slice;
    SliceValues values;
    std::int32_t insideEveryRange;
};

SlicePlanets slicePlanets(const HabitatProfile& profile, const MapSlice& slice);

// How a planet's value in a design compares with its value in a baseline. A planet is habitable
// with a value of 1 or more, as the habitable share counts it.
enum class PlanetChange : std::uint8_t {
    kGained,               // habitable in the design only
    kBetter,               // habitable in both, a higher value in the design
    kSame,                 // habitable in both, the same value
    kWorse,                // habitable in both, a lower value in the design
    kLost,                 // habitable in the baseline only
    kUninhabitableInBoth,  // habitable in neither
};
inline constexpr std::size_t kPlanetChangeCount = 6;

PlanetChange planetChange(std::int16_t value, std::int16_t baselineValue);

// How many planets of the slice fall in each PlanetChange, in its order.
using PlanetChangeCounts = std::array<std::int32_t, kPlanetChangeCount>;

// A slice of a design against a baseline, as the difference map shows it: the planet values in
// both, each planet's change, by row as SliceValues holds them, and the count of each change.
using SliceChanges = std::array<std::array<PlanetChange, kGridSize>, kGridSize>;

struct SliceDifference {
    MapSlice slice;
    SliceValues values;
    SliceValues baselineValues;
    SliceChanges changes;
    PlanetChangeCounts counts;
};

SliceDifference sliceDifference(const HabitatProfile& profile, const HabitatProfile& baseline,
                                const MapSlice& slice);

}  // namespace habcalc

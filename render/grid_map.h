#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "explore/map_slice.h"
#include "render/design_text.h"

namespace habcalc {

// A map of the planet values of one slice of the grid (see explore/map_slice.h), as a standalone
// SVG document: Grav x Temp at a Rad value, Grav x Rad at a Temp value or Temp x Rad at a Grav
// value, the first dimension across and the second upward, the grid's 99 x 99 planets each
// coloured by its value in ten bands of ten (90..100 the last), uninhabitable planets (negative
// values) in grey. Planets of one row that share a colour form one rect whose <title> names the
// planets in the order of the dimensions and lists their values ("Grav 12-14, Temp 34, Rad 50:
// values 52, 54, 56"; "...: uninhabitable" for a run outside the ranges), so every planet's value
// can be found. With labelled axes, a colour legend, a title naming the slice ("Planet values at
// Rad 50"), the design's caption below it (its name cut short to fit the width, see
// captionToFit, with the whole caption as its tooltip) and the count of planets inside every
// range. The cell group carries its position and cell size as data-left, data-top and
// data-cell-size, so a viewer can map a point to its planet.
//
// `planets` as slicePlanets gives them for the profile of the design's numbers
// (profileFromNumbers). Well-formed XML.
void writeSliceMap(std::ostream& out, const Design& design, const SlicePlanets& planets);

// Where the design gains and loses planets against a baseline, on the same slice and with the
// same axes: each planet coloured by its PlanetChange (gained and better in blues, worse and lost
// in reds, the same and uninhabitable in both in greys), with the counts of the slice's planets
// of each in the legend, the design's caption below the title and the baseline's below it. A
// titled run names its planets, their change and the values in both ("...: better, values 52, 54
// against 40, 41"). `difference` as sliceDifference gives it for the two designs' profiles.
// Well-formed XML.
void writeDifferenceMap(std::ostream& out, const Design& design, const Design& baseline,
                        const SliceDifference& difference);

// The parts of the map a viewer that draws it itself (the design page) takes from here, so the
// two maps agree.

// A colour of the map and what it stands for: "0 - 9" ... "90 - 100", then "uninhabitable".
struct MapBand {
    std::string_view colour;
    std::string label;
};

// The colours, lowest values first, then the uninhabitable planets'. Allocates.
std::vector<MapBand> mapLegend();

// The planets of a slice as indices into mapLegend(), row by row from the highest upward value
// (99) down to the lowest, each row from the lowest across value (1) up.
std::vector<std::uint8_t> mapColours(const SliceValues& values);

// "Planet values at Rad 50".
std::string mapTitle(const MapSlice& slice);

// "8019 of 9801 planets in every range (grey: outside one)".
std::string mapCountText(std::int32_t insideEveryRange);

// The difference map's parts, for a viewer that draws it itself.

// Its colours in PlanetChange order, each named with the count of the slice's planets of that
// change: "gained: 1200", ..., "uninhabitable in both: 801". Allocates.
std::vector<MapBand> differenceLegend(const PlanetChangeCounts& counts);

// The planets of a slice as indices into differenceLegend (their PlanetChange), in mapColours'
// order.
std::vector<std::uint8_t> differenceColours(const SliceChanges& changes);

// "Planets gained and lost at Rad 50".
std::string differenceTitle(const MapSlice& slice);

// The line under the design's caption: "against the baseline " and the baseline's caption. Not
// escaped. Allocates.
std::string differenceNote(const Design& baseline);

}  // namespace habcalc

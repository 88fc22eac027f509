#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "render/design.h"

namespace habcalc {

// The Rad value of the planets a map shows when none is given: the middle of the grid.
inline constexpr std::int16_t kDefaultMapRad = 50;

// A Grav x Temp map of the planet values at one Rad value, as a standalone SVG document: the
// grid's 99 x 99 planets (Grav 1..99 across, Temp 1..99 upward), each coloured by its value in
// ten bands of ten (90..100 the last), uninhabitable planets (negative values) in grey. Planets
// of one Temp row that share a colour form one rect whose <title> names the planets and lists
// their values in Grav order ("Grav 12-14, Temp 34, Rad 50: values 52, 54, 56"; "...:
// uninhabitable" for a run outside the ranges), so every planet's value can be found. With
// labelled axes, a colour legend, a title naming `rad`, the design's caption below it (its name
// cut short to fit the width, see captionToFit, with the whole caption as its tooltip) and the
// count of planets inside every range. The cell group carries its position and cell size as
// data-left, data-top and data-cell-size, so a viewer can map a point to its planet.
//
// The planets are scored against the profile of the design's numbers (profileFromNumbers); `rad`
// on the grid (1..99; other values are scored as given). Well-formed XML.
void writeGridMap(std::ostream& out, const Design& design, std::int16_t rad);

// The parts of the map a viewer that draws it itself (the design page) takes from here, so the
// two maps agree.

// A colour of the map and what it stands for: "0 - 9" ... "90 - 100", then "uninhabitable".
struct MapBand {
    std::string_view colour;
    std::string label;
};

// The colours, lowest values first, then the uninhabitable planets'. Allocates.
std::vector<MapBand> mapLegend();

// The planets of the slice at `rad` as indices into mapLegend(), row by row from Temp 99 down to
// Temp 1, each row from Grav 1 to 99, and how many of them are inside every range.
struct MapSlice {
    std::vector<std::uint8_t> colours;
    std::ptrdiff_t habitable;
};

MapSlice mapSlice(const HabitatProfile& profile, std::int16_t rad);

// "Planet values at Rad 50".
std::string mapTitle(std::int16_t rad);

// "8019 of 9801 planets in every range (grey: outside one)".
std::string mapCountText(std::ptrdiff_t habitable);

}  // namespace habcalc

#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "render/design.h"

namespace habcalc {

// The Rad value of the planets a map shows when none is given: the middle of the grid.
inline constexpr std::int16_t kDefaultMapRad = 50;

// How the map draws its cells. kTitledRuns is the document for people: neighbouring planets of
// one Temp row that share a colour form one rect whose <title> names the planets and lists their
// values in Grav order ("Grav 12-14, Temp 34, Rad 50: values 52, 54, 56"; "...: uninhabitable"
// for a run outside the ranges), so every planet's value can be found. kColourPaths draws the
// same runs as one path per colour, without titles, for a viewer that explains planets itself
// and must redraw the map many times a second (a few elements instead of thousands).
enum class MapCells { kTitledRuns, kColourPaths };

// A Grav x Temp map of the planet values at one Rad value, as a standalone SVG document: the
// grid's 99 x 99 planets (Grav 1..99 across, Temp 1..99 upward), each coloured by its value in
// ten bands of ten (90..100 the last), uninhabitable planets (negative values) in grey, with
// labelled axes, a colour legend, a title naming `rad`, the design's caption below it (its name
// cut short to fit the width, see captionToFit, with the whole caption as its tooltip) and the
// count of planets inside every range. The cell group carries its position and cell size as
// data-left, data-top and data-cell-size, so a viewer can map a point to its planet.
//
// The planets are scored against the profile of the design's numbers (profileFromNumbers); `rad`
// on the grid (1..99; other values are scored as given). Well-formed XML.
void writeGridMap(std::ostream& out, const Design& design, std::int16_t rad,
                  MapCells cells = MapCells::kTitledRuns);

}  // namespace habcalc

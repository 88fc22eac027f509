#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "model/habitat_profile.h"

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
// labelled axes, a colour legend, a title naming `rad`, `caption` below it and the count of
// planets inside every range. The cell group carries its position and cell size as data-left,
// data-top and data-cell-size, so a viewer can map a point to its planet.
//
// `profile` as `rangeFromPair` builds its ranges; `rad` on the grid (1..99; other values are
// scored as given). `caption` is escaped for XML. Well-formed XML.
void writeGridMap(std::ostream& out, const HabitatProfile& profile, std::int16_t rad,
                  std::string_view caption, MapCells cells = MapCells::kTitledRuns);

}  // namespace habcalc

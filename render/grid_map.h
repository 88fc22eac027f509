#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "model/habitat_profile.h"
#include "render/map_slice.h"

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

// The same map of any slice (see render/map_slice.h): Grav x Temp at a Rad value as above, Grav x
// Rad at a Temp value or Temp x Rad at a Grav value, the first dimension across and the second
// upward, titled with the slice ("Planet values at Temp 50"). A run's title names its planets in
// the order of the dimensions ("Grav 12-14, Temp 50, Rad 34: values ...").
void writeSliceMap(std::ostream& out, const HabitatProfile& profile, const MapSlice& slice,
                   std::string_view caption, MapCells cells = MapCells::kTitledRuns);

// Where the design gains and loses planets against a baseline, on the same slice and with the
// same axes: each planet coloured by its PlanetChange (gained and better in blues, worse and lost
// in reds, the same and uninhabitable in both in greys), with the counts of the slice's planets
// of each in the legend, `caption` below the title and `baselineCaption` below it. A titled run
// names its planets, their change and the values in both ("...: better, values 52, 54 against 40,
// 41"). Both captions are escaped for XML. Well-formed XML.
void writeDifferenceMap(std::ostream& out, const HabitatProfile& profile,
                        const HabitatProfile& baseline, const MapSlice& slice,
                        std::string_view caption, std::string_view baselineCaption,
                        MapCells cells = MapCells::kTitledRuns);

}  // namespace habcalc

#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "model/habitat_profile.h"

namespace habcalc {

// A Grav x Temp map of the planet values at one Rad value, as a standalone SVG document: the
// grid's 99 x 99 planets (Grav 1..99 across, Temp 1..99 upward), each coloured by its value in
// ten bands of ten (90..100 the last), uninhabitable planets (negative values) in grey, with
// labelled axes, a colour legend, a title naming `rad` and `caption` below it.
//
// Neighbouring planets of one Temp row that share a colour are drawn as one rect, whose <title>
// names the planets and lists their values in Grav order ("Grav 12-14, Temp 34, Rad 50: values
// 52, 54, 56"; "...: uninhabitable" for a run outside the ranges), so every planet's value can
// be found. The cell group carries its position and cell size as data-left, data-top and
// data-cell-size, so a viewer can map a point to its planet.
//
// `profile` as `rangeFromPair` builds its ranges; `rad` on the grid (1..99; other values are
// scored as given). `caption` is escaped for XML. Well-formed XML.
void writeGridMap(std::ostream& out, const HabitatProfile& profile, std::int16_t rad,
                  std::string_view caption);

}  // namespace habcalc

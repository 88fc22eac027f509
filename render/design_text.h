#pragma once

#include <string>
#include <string_view>

#include "explore/design.h"

namespace habcalc {

// How a design (explore/design.h) is named in texts and pictures.

// The nine numbers in the form of the design options: "Grav 15:85, Temp immune, Rad 10:90,
// Terra 5,0,off", with "immune" for a pair that makes its dimension immune (a negative bound) and
// "off" for a negative amount; other numbers as given. Allocates the text.
std::string describeNumbers(const InputNumbers& numbers);

// The name and the numbers, "wide (Grav 10:90, ...)", or the numbers alone for a design without
// a name: how one-line summaries, tables and messages name a design for a person to read. The
// name goes through terminalText, so every readable output that names a design shows a name's
// control characters as "\xNN" and none reaches a terminal raw. Allocates the text.
std::string describeDesign(const Design& design);

// The caption of the chart and the map: the nine numbers as an input file holds them, with
// "immune" and "off" as describeNumbers writes them, after the name when there is one:
// "wide: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 off". Not escaped. Allocates.
std::string designCaption(const Design& design);

// The caption as it fits `width` when drawn at `fontSize` (see estimatedTextWidth) with `suffix`
// after it: a name too long for that is cut short and ends in "\u2026" (an ellipsis), down to the
// ellipsis alone; the numbers are never cut. Unchanged when it fits. Not escaped. Allocates.
std::string captionToFit(const Design& design, std::string_view suffix, double width,
                         double fontSize);

// The profile the design describes, in words, after the name when there is one: "defaults: Grav
// from 30 to 70, Temp immune, Rad from 30 to 100, terraforming Grav 5, Temp off, Rad 0", each
// range ordered and capped as the survey takes it. Allocates.
std::string designInWords(const Design& design);

// The nine numbers as an input file that reads back as the same numbers: "Grav 20 80", "Temp 25
// 75", "Rad 15 85" and "Terra -1 -1 -1", a line each. No name, since any digit in it would be read
// as a number. Allocates.
std::string profileFileText(const InputNumbers& numbers);

}  // namespace habcalc

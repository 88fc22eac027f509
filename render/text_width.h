#pragma once

#include <string_view>

namespace habcalc {

// How wide `text` (UTF-8) is drawn at `fontSize` in a sans-serif font, in the units of the font
// size: estimated from the advance widths of DejaVu Sans, one of the widest such fonts, so a text
// that fits by this estimate fits in the fonts a viewer is likely to have. A character outside
// ASCII counts as a whole em, a byte that is not well-formed UTF-8 as the "?" that replaces it.
double estimatedTextWidth(std::string_view text, double fontSize);

}  // namespace habcalc

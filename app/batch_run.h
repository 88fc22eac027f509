#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

namespace habcalc {

// Surveys one profile per line of `in` and writes CSV to `out`: a header, then per profile its
// line number, the nine numbers as read, and the summary figures (habitable share, averages, the
// five bands above "livable", the ten deciles). A profile line holds nine numbers read as in an
// input file, each line on its own and starting from the defaults; blank lines and lines whose
// first non-blank character is "#" are skipped. A line without nine readable numbers gets one
// line on `err`, "<source>:<line>: ...", and no row. Reads character by character: memory grows
// neither with the number of lines nor with their length. Returns the number of lines skipped for
// errors.
std::size_t runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                     std::string_view sourceName);

}  // namespace habcalc

#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

#include "app/design_record.h"

namespace habcalc {

// Surveys one profile per line of `in` and writes a record per profile to `out` in `format`
// (see RecordFormat): its line number, its name, the nine numbers as read, and the summary
// figures; with a baseline (may be null) also the baseline's and the differences. A profile line
// holds nine numbers read as in an input file, each line on its own and starting from the
// defaults; only the text before a "#" is read for them, and the text after it (without a
// leading "name:") is the design's name. Blank lines and lines whose first non-blank character is
// "#" hold no profile; such a line "# name: TEXT" names the next profile line that has no name of
// its own. Names keep their first 256 bytes. A line without nine readable numbers gets one line on
// `err`, "<source>:<line> '<name>': skipped, ..." (without the name when it has none), and no
// record. Reads character by character: memory grows neither with the number of lines nor with
// their length. Returns the number of lines skipped for errors.
std::size_t runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                     std::string_view sourceName, RecordFormat format = RecordFormat::kCsv,
                     const DesignResult* baseline = nullptr);

}  // namespace habcalc

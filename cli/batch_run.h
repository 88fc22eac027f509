#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

#include "render/design_record.h"
#include "render/figures.h"

namespace habcalc {

// Surveys one profile per line of `in` and writes a record per profile to `out` in `format`
// (see RecordFormat): its line number, its name, the nine numbers as read, and the summary
// figures; with a baseline (may be null) also the baseline's and the differences. The lines are
// read by BatchLineReader: the text decoded as an input file is (a byte order mark skipped,
// UTF-16 decoded), CR, LF and CR LF all ending a line, each line's nine numbers read as in an
// input file from the text before its first "#", on its own and starting from the defaults. The
// text after the "#" (without a leading "name:") is the design's name. Blank lines and lines whose
// first non-blank character is "#" hold no profile; such a line "# name: TEXT" names the next
// profile line that has no name of its own. Names keep their first 256 bytes. A line without
// nine readable numbers gets one line on `err`, "<source>:<line> '<name>': skipped, ..." (without
// the name when it has none), and no record; a line longer than 1 GiB is skipped likewise and
// ends the batch. The reader's warnings (a tenth number, a decimal point...) go to `err` as
// "<source>:<line>: warning: ...". Stops after the first record that `out` fails to take. Memory
// grows neither with the number of lines nor with their length. Returns the number of lines
// skipped. With `sortBy` (may be null) the records are held until the last line and then written
// best first by that figure (see bestFirst); memory then grows with the number of records.
std::size_t runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                     std::string_view sourceName, RecordFormat format = RecordFormat::kCsv,
                     const SurveyedDesign* baseline = nullptr, const Figure* sortBy = nullptr);

}  // namespace habcalc

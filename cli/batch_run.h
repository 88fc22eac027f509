#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

#include "explore/objective.h"
#include "render/design_record.h"

namespace habcalc {

// One of `count` parts of a batch, for splitting it across machines: the lines with something
// to say (a record, a skip) are dealt out in turn, the first to part 0, so every part reads the
// whole file (names from "# name:" lines stay right) and each line keeps its number. The rows of
// all parts, joined and ordered by line, are the rows of the whole batch.
struct BatchPart {
    unsigned index = 0;  // 0 .. count - 1
    unsigned count = 1;
};

// Surveys one profile per line of `in` and writes a record per profile to `out` in `format`
// (see RecordFormat): its line number, its name, the nine numbers as read, and the summary
// figures; with a baseline (may be null) also the baseline's and the differences. The lines are
// read and named by BatchDesignReader: the text decoded as an input file is (a byte order mark
// skipped, UTF-16 decoded), CR, LF and CR LF all ending a line, each line's nine numbers read as in
// an input file from the text before its first "#", on its own and starting from the defaults. The
// text after the "#" (without a leading "name:") is the design's name. Blank lines and lines whose
// first non-blank character is "#" hold no profile; such a line "# name: TEXT" names the next
// profile line that has no name of its own. Names keep their first 256 bytes. A line without
// nine readable numbers gets one line on `err`, "<source>:<line> '<name>': skipped, ..." (without
// the name when it has none), and no record; a line longer than 1 GiB is skipped likewise and
// ends the batch. The reader's warnings (a tenth number, a decimal point...) go to `err` as
// "<source>:<line>: warning: ...". Stops after the first record that `out` fails to take. Memory
// grows neither with the number of lines nor with their length. With `sortBy` (may be null) the
// records are held until the last line and then written best first by that objective (see
// bestFirst); memory then grows by a few dozen bytes a record, their texts waiting in a scratch
// file (HeldRecords). With `jobs` above 1 a thread of its own reads lines ahead (at most 16 a
// thread), that many threads survey them, and each is said as soon as its survey is done, whether
// or not the next line has come; everything is written in the same order and bytes as with one.
// With a `part` other than the whole, only the lines of that part are said (see BatchPart).
// Returns the number of lines skipped, with the records a sorted batch could not read back.
std::size_t runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                     std::string_view sourceName, RecordFormat format = RecordFormat::kCsv,
                     const SurveyedDesign* baseline = nullptr, const Objective* sortBy = nullptr,
                     unsigned jobs = 1, BatchPart part = {});

}  // namespace habcalc

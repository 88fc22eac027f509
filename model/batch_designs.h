#pragma once

#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>

#include "model/batch_lines.h"
#include "model/input_numbers.h"

namespace habcalc {

// The designs of a batch, named, as its lines are read one after the other: the one reading of a
// batch that the command line's --batch and the page's batch files share, so both name the same
// designs and skip the same lines.

// A line of a batch with something to say: its number (from 1) and kind (kProfile, kUnreadable,
// or kTooLong, after which no line is read), and for a profile line what reading its numbers gave
// and its design's name.
struct BatchDesignLine {
    std::uint64_t number;
    BatchLineKind kind;
    InputRead read;
    std::string name;
};

// Names the designs as a batch does: a remark "name: TEXT" names the design of its line, or on a
// line without a profile the design of the next profile line; any other remark of a profile line
// is its design's name. TEXT is taken without the blanks around it. Lines without a profile are
// passed over; they may name the next profile line. A line too long names nothing and leaves the
// next line's name as it was. Memory as BatchLineReader's.
class BatchDesignReader {
  public:
    BatchDesignReader(std::streambuf& source, const InputNumbers& start);

    // The next line with something to say, or nothing when the text has ended.
    std::optional<BatchDesignLine> next();

  private:
    BatchLineReader lines_;
    std::string pendingName_;
};

}  // namespace habcalc

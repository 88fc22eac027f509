#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>

#include "model/input_numbers.h"
#include "model/text_scanner.h"

namespace habcalc {

enum class BatchLineKind {
    kProfile,     // nine numbers read
    kUnreadable,  // a profile line without nine readable numbers
    kNoProfile,   // nothing but blanks before the line's end or its first "#"
    kTooLong,     // longer than the line limit; no line is read after it
};

// The most bytes of a remark kept.
inline constexpr std::size_t kLongestRemark = 256;

// One line of a batch: its number (from 1), what it holds, for kProfile and kUnreadable what
// reading its numbers gave (warnings included, with the batch's line numbers), and its remark:
// the text after its first "#" without the blanks around it, at most kLongestRemark bytes of it
// (a UTF-8 character that the cut would split is dropped whole).
struct BatchLine {
    std::uint64_t number;
    BatchLineKind kind;
    InputRead read;
    bool hasRemark;
    std::string remark;
};

// Reads a batch text line by line: one profile per line, its numbers read as in an input file
// from the part of the line before its first "#", each line on its own and starting from
// `start`. The text is decoded as TextScanner says (so a byte order mark is no part of the first
// line), and CR, LF and CR LF all end a line; N line ends make N + 1 lines, the last one possibly
// empty. Blanks are space, tab, vertical tab and form feed. Memory grows neither with the number
// of lines nor with their length; allocates only the remark.
class BatchLineReader {
  public:
    BatchLineReader(std::streambuf& source, const InputNumbers& start,
                    std::uint64_t lineLimit = kTextLimit);

    // The next line, or nothing when the text has ended.
    std::optional<BatchLine> next();

  private:
    TextScanner text_;
    InputNumbers start_;
    bool ended_ = false;
};

}  // namespace habcalc

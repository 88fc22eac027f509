#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/batch_lines.h"
#include "render/design.h"

namespace habcalc {

// A name in a batch line follows this mark, after the numbers.
inline constexpr std::string_view kBatchNameMark = "# name: ";

// The most bytes of a name a batch line keeps: what the reader keeps of a remark (kLongestRemark
// bytes after the "#") less the rest of the mark before the name.
inline constexpr std::size_t kLongestDesignName = kLongestRemark - (kBatchNameMark.size() - 1);

// `name` as a batch line keeps it: its line ends and other control characters become blanks, the
// blanks around it are dropped, as the reader drops them, and it is cut to kLongestDesignName
// bytes, whole UTF-8 characters. Allocates.
std::string batchName(std::string_view name);

// A design as a line of a batch file that --batch reads back as the same design with the same
// name: the nine numbers, then "# name: " and the name when it has one, and a line end. A name
// is kept to what the reader keeps (kLongestRemark bytes after the "#", whole UTF-8 characters,
// so 249 bytes of the name); its line ends
// and other control characters become blanks, and the blanks around it are dropped, as the
// reader drops them. Allocates.
std::string batchLineOf(const Design& design);

// The designs as a whole batch file: a comment line saying what it is, then one line per design.
std::string batchTextOf(std::span<const Design> designs);

// How a batch names its designs, as its lines are read one after the other: a remark "name:
// TEXT" names the design of its line, or on a line without a profile the design of the next
// profile line; any other remark of a profile line is its design's name. TEXT is taken without
// the blanks around it.
class BatchNames {
  public:
    // The name of the design on `line`, a line of a profile (kProfile or kUnreadable), which
    // takes a name a line before it gave. A line without a profile gives none, but may name the
    // next; a line too long gives none and leaves the next as it was.
    std::optional<std::string> nameOf(const BatchLine& line);

  private:
    std::string pending_;
};

}  // namespace habcalc

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "explore/design.h"
#include "model/batch_lines.h"

namespace habcalc {

// A name in a batch line follows this mark, after the numbers.
inline constexpr std::string_view kBatchNameMark = "# name: ";

// The most bytes of a name a batch line keeps: what the reader keeps of a remark (kLongestRemark
// bytes after the "#") less the rest of the mark before the name: 249.
inline constexpr std::size_t kLongestDesignName = kLongestRemark - (kBatchNameMark.size() - 1);

// `name` as a batch line keeps it: its line ends and other control characters become blanks, the
// blanks around it are dropped, as the reader drops them, and it is cut to kLongestDesignName
// bytes, whole UTF-8 characters. Allocates.
std::string batchName(std::string_view name);

// A design as a line of a batch file that --batch reads back as the same design with the same
// name (see model/batch_designs.h): the nine numbers, then "# name: " and the name as batchName
// keeps it when it has one, and a line end. Allocates.
std::string batchLineOf(const Design& design);

// The designs as a whole batch file: a comment line saying what it is, then one line per design.
std::string batchTextOf(std::span<const Design> designs);

}  // namespace habcalc

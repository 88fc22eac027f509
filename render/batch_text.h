#pragma once

#include <span>
#include <string>

#include "explore/design.h"

namespace habcalc {

// A design as a line of a batch file that --batch reads back as the same design with the same
// name (see model/batch_designs.h): the nine numbers, then "# name: " and the name when it has
// one, and a line end. A name is kept to what the reader keeps (kLongestRemark bytes after the
// "#", whole UTF-8 characters, so 249 bytes of the name); its line ends and other control
// characters become blanks, and the blanks around it are dropped, as the reader drops them.
// Allocates.
std::string batchLineOf(const Design& design);

// The designs as a whole batch file: a comment line saying what it is, then one line per design.
std::string batchTextOf(std::span<const Design> designs);

}  // namespace habcalc

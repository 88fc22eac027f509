#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace habcalc {

// What a mistyped name on the command line most likely meant, for the "did you mean" of its
// message: the options' long names, the figures, the nine numbers.

// The fewest single-character insertions, deletions, substitutions and swaps of neighbours that
// turn `a` into `b`.
std::size_t editDistance(std::string_view a, std::string_view b);

// The one of `names` that `name` most likely meant: the only one it begins (for a name of three
// characters or more), or the nearest within two edits (one for a name of up to four
// characters). Empty when none is near enough. Names may repeat.
std::string_view nearestName(std::string_view name, std::span<const std::string_view> names);

}  // namespace habcalc

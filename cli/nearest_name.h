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

// The name of `names` a mistyped `name` most likely meant: the only one it begins (when it is
// longer than `shortestPrefix`), or the nearest within two edits (one for names of four
// characters or fewer), upper and lower case counting as the same letter. Empty when none is near
// enough.
std::string_view nearestName(std::string_view name, std::span<const std::string_view> names,
                             std::size_t shortestPrefix);

}  // namespace habcalc

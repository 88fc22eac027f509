#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace habcalc {

// What a mistyped name on the command line or the page most likely meant, for the "did you
// mean" of its message: the options' long names, the figures, the nine numbers.

// The fewest single-character insertions, deletions, substitutions and swaps of neighbours that
// turn `a` into `b`.
std::size_t editDistance(std::string_view a, std::string_view b);

// The name of `names` a mistyped `name` most likely meant: the only one it begins (when it is
// longer than `shortestPrefix`), or the nearest within two edits (one for names of four
// characters or fewer), upper and lower case counting as the same letter. Empty when none is near
// enough.
std::string_view nearestName(std::string_view name, std::span<const std::string_view> names,
                             std::size_t shortestPrefix);

// "; did you mean grav_bound_1?" when `name` is near one of `names` (nearestName, with names
// longer than two characters begun), otherwise empty. A name with a blank is quoted as the
// shell needs it. Allocates.
std::string didYouMean(std::string_view name, std::span<const std::string_view> names);

}  // namespace habcalc

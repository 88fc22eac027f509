#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/habitat_profile.h"
#include "model/input_numbers.h"

namespace habcalc {

// The options that give a design on the command line, by dimension, and the one for the amounts.
inline constexpr std::array<std::string_view, kDimensionCount> kBoundsOptionNames{
    "--grav", "--temp", "--rad"};
inline constexpr std::string_view kAmountsOptionName = "--terra";

// Some of the nine input numbers, given as design options; the others come from a profile file
// or the defaults.
struct DesignOverrides {
    std::array<std::optional<std::int16_t>, kInputNumberCount> numbers{};
    std::string text;  // the options as given, "--grav 20:80 --terra 5,0,off"; empty: none
};

// Reads the value of --grav, --temp or --rad: "LOW:HIGH", two whole numbers in -32768..32767 (as
// in an input file: either order, a negative bound makes the dimension immune, bounds above 100
// count as 100), or "immune" (read as -1:-1). Sets the dimension's two bounds in `overrides` and
// appends the option to its text. Returns the reason the value cannot be read, naming the option,
// or an empty text; `overrides` is then unchanged.
std::string readBoundsArgument(Dimension dimension, std::string_view value,
                               DesignOverrides& overrides);

// Reads the value of --terra: "G,T,R", each a whole number in -32768..32767 or "off" (read as
// -1: a negative amount switches terraforming off). Otherwise as readBoundsArgument.
std::string readAmountsArgument(std::string_view value, DesignOverrides& overrides);

// Whether any number is given.
bool hasOverrides(const DesignOverrides& overrides);

// `numbers` with the given ones put in their place.
InputNumbers withOverrides(InputNumbers numbers, const DesignOverrides& overrides);

// Design options in one text, separated by blanks: "--grav 20:80 --temp immune --terra 5,0,0"
// (also "--grav=20:80"). Each option at most once, at least one. `error` is empty on success.
struct ParsedDesignText {
    DesignOverrides overrides;
    std::string error;
};
ParsedDesignText parseDesignText(std::string_view text);

}  // namespace habcalc

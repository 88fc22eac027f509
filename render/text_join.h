#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace habcalc {

// The parts one after another: joined({"--grav takes ", form, ", not '", value, "'"}).
// Messages and captions are built with this rather than with "literal" + std::string, which
// also sets off a false -Wrestrict warning in optimized g++ 12 builds. Allocates.
inline std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

}  // namespace habcalc

#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace habcalc::testing {

// The lines of `text`, without their line ends.
inline std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace habcalc::testing

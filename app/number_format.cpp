#include "app/number_format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace habcalc {
namespace {

constexpr int kGeneralDigits = 6;

// Room for any double in fixed notation (up to 309 integer digits) with a few decimals; to_chars
// reports, rather than overruns, a buffer that is too small.
std::string format(double value, std::chars_format style, int precision) {
    if (std::isnan(value)) {
        return "NaN";
    }
    std::array<char, 512> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style, precision);
    if (result.ec != std::errc{}) {
        return "?";
    }
    return {buffer.data(), result.ptr};
}

}  // namespace

std::string formatGeneral(double value) {
    return format(value, std::chars_format::general, kGeneralDigits);
}

std::string formatFixed(double value, int digits) {
    return format(value, std::chars_format::fixed, digits);
}

}  // namespace habcalc

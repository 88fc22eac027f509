/*
 * Turns doubles into text that does not depend on the locale. Two routes exist: std::to_chars
 * where the library offers it for floating point, and snprintf with the decimal point put right
 * afterwards. The plain format functions pick their route at compile time, while the WithPrintf
 * ones are built either way. Both routes answer "NaN" for any NaN and "?" when the text does not
 * fit or cannot be made.
 */
#include "render/number_format.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace habcalc {
namespace {

constexpr int kGeneralDigits = 6;
// As many as tell any two doubles apart.
constexpr int kExactDigits = 17;

// Room for any double in fixed notation (up to 309 integer digits) with a few decimals; both
// ways report, rather than overrun, a buffer that is too small.
using Buffer = std::array<char, 512>;

// The C library formats with the locale's decimal point; the program's texts always use ".".
std::string withDecimalPoint(std::string text) {
    const std::string_view point = std::localeconv()->decimal_point;
    if (point.empty() || point == ".") {
        return text;
    }
    // Text without a point, such as "50" or "1e-06", needs no change.
    const std::size_t at = text.find(point);
    if (at == std::string::npos) {
        return text;
    }
    // Built piece by piece: std::string::replace trips a false -Wrestrict warning in g++ 12.
    std::string withPoint(text, 0, at);
    withPoint += '.';
    // The locale's point may be longer than one byte, so its whole size is skipped: "8,58" becomes
    // "8.58".
    withPoint.append(text, at + point.size());
    return withPoint;
}

enum class Notation { kGeneral, kFixed };

std::string formatWithPrintf(double value, Notation notation, int precision) {
    // Caught first because printf may write a NaN as "nan" or "-nan".
    if (std::isnan(value)) {
        return "NaN";
    }
    Buffer buffer{};
    const int length = notation == Notation::kGeneral
                           ? std::snprintf(buffer.data(), buffer.size(), "%.*g", precision, value)
                           : std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, value);
    // snprintf returns the length the full text would need, so 512 or more means it was cut, the
    // last byte being kept for the terminator.
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
        return "?";
    }
    return withDecimalPoint({buffer.data(), static_cast<std::size_t>(length)});
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string format(double value, std::chars_format style, int precision) {
    if (std::isnan(value)) {
        return "NaN";
    }
    Buffer buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style, precision);
    if (result.ec != std::errc{}) {
        return "?";
    }
    // std::to_chars writes no terminator; the end pointer it returns bounds the text.
    return {buffer.data(), result.ptr};
}
#endif

}  // namespace

std::string formatSignedFixed(double difference, int digits) {
    std::string text = formatFixed(difference, digits);
    if (text == "NaN") {
        return text;
    }
    // True when only a minus, zeros and the point are present: -0.004 with two digits gives
    // "-0.00", whose minus then becomes a plus, while -0.006 gives "-0.01" and keeps it.
    const bool roundsToZero = text.find_first_not_of("-0.") == std::string::npos;
    if (text.front() != '-') {
        text.insert(text.begin(), '+');
    } else if (roundsToZero) {
        text.front() = '+';
    }
    return text;
}

std::string formatGeneralWithPrintf(double value) {
    return formatWithPrintf(value, Notation::kGeneral, kGeneralDigits);
}

std::string formatFixedWithPrintf(double value, int digits) {
    return formatWithPrintf(value, Notation::kFixed, digits);
}

std::string formatExactWithPrintf(double value) {
    return formatWithPrintf(value, Notation::kGeneral, kExactDigits);
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string formatGeneral(double value) {
    return format(value, std::chars_format::general, kGeneralDigits);
}

std::string formatFixed(double value, int digits) {
    return format(value, std::chars_format::fixed, digits);
}

std::string formatExact(double value) {
    return format(value, std::chars_format::general, kExactDigits);
}
#else
std::string formatGeneral(double value) {
    return formatGeneralWithPrintf(value);
}

std::string formatFixed(double value, int digits) {
    return formatFixedWithPrintf(value, digits);
}

std::string formatExact(double value) {
    return formatExactWithPrintf(value);
}
#endif

}  // namespace habcalc

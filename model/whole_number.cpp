/*
 * Parses a word with std::from_chars and keeps a malformed word apart from a number too large to
 * store.
 */
#include "model/whole_number.h"

#include <charconv>
#include <limits>

namespace habcalc {

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size() ||
        (error != std::errc{} && error != std::errc::result_out_of_range)) {
        return std::nullopt;
    }
    // from_chars leaves `value` untouched here, so the sign picks the extreme:
    // "-99999999999999999999" gives the minimum.
    if (error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<std::int64_t>::min()
                                     : std::numeric_limits<std::int64_t>::max();
    }
    return value;
}

}  // namespace habcalc

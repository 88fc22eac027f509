/*
 * Parses the text given to --sweep into a SweepRange. readSweepArgument splits it at the first
 * '=', looks the name up in kInputNumberNames, and leaves the values to readSweepValues, which
 * needs the number's index to know the scale its ends must lie in. Errors travel back as returned
 * texts, an empty one meaning success, so a helper's message can be passed on as it is. The
 * caller's range is assigned as the last step, from a local copy that has passed the checks.
 */
#include "cli/exploration_arguments.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "explore/design_change.h"
#include "model/input_numbers.h"
#include "model/whole_number.h"
#include "render/nearest_name.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

constexpr std::string_view kSweepForm = "NAME=FROM:TO[:STEP]";

std::string quoted(std::string_view text) {
    return joined({"'", text, "'"});
}

// The result is a position in kInputNumberNames, the same index that numberScale and SweepRange
// use. The column must match exactly, upper and lower case included; near misses are left to
// didYouMean.
std::optional<std::size_t> numberWithColumn(std::string_view column) {
    for (std::size_t i = 0; i < kInputNumberCount; ++i) {
        if (kInputNumberNames[i].column == column) {
            return i;
        }
    }
    return std::nullopt;
}

std::string numberColumns() {
    std::string text;
    for (const InputNumberName& name : kInputNumberNames) {
        text += joined({text.empty() ? "" : ", ", name.column});
    }
    return text;
}

std::string sweepFormError(std::string_view value) {
    return joined(
        {"--sweep takes ", kSweepForm, ", such as grav_bound_2=50:80:5, not ", quoted(value)});
}

// Why `end`, written `text`, is not a value the number can take, or empty when it is.
std::string outOfScale(std::size_t number, std::int64_t end, std::string_view text) {
    const NumberScale scale = numberScale(number);
    if (end >= scale.lowest && end <= scale.highest) {
        return {};
    }
    return joined({"--sweep: ", kInputNumberNames[number].column, " takes values from ",
                   std::to_string(scale.lowest), " to ", std::to_string(scale.highest), ", not ",
                   text});
}

// "FROM:TO" or "FROM:TO:STEP" into the range's values, or why not.
std::string readSweepValues(std::string_view text, std::string_view value, SweepRange& range) {
    // `text` is what follows the '=', while `value` is the whole argument, kept for quoting in the
    // message about the form.
    const std::size_t colon = text.find(':');
    const std::size_t second = colon == std::string_view::npos ? colon : text.find(':', colon + 1);
    if (colon == std::string_view::npos) {
        return sweepFormError(value);
    }
    const std::string_view fromText = text.substr(0, colon);
    // For "50:80:5" the colons are at 2 and 5, so the count is 2 and TO is "80". For "50:80"
    // `second` is npos, and the huge count is cut by substr to the rest of the text.
    const std::string_view toText = text.substr(colon + 1, second - colon - 1);
    const std::string_view stepText =
        second == std::string_view::npos ? std::string_view("1") : text.substr(second + 1);
    const std::optional<std::int64_t> from = wholeNumber(fromText);
    const std::optional<std::int64_t> to = wholeNumber(toText);
    const std::optional<std::int64_t> step = wholeNumber(stepText);
    if (!from || !to || !step) {
        return sweepFormError(value);
    }
    // The ends are compared as 64-bit numbers before they are narrowed below: 70000 is refused
    // here, where a cast to 16 bits would first have turned it into 4464.
    for (const auto& [end, endText] : {std::pair{*from, fromText}, std::pair{*to, toText}}) {
        std::string error = outOfScale(range.number, end, endText);
        if (!error.empty()) {
            return error;
        }
    }
    // A step of 0 would stay at FROM for ever, and a negative one would move away from a larger
    // TO.
    if (*step < 1) {
        return joined({"--sweep: the step must be 1 or more, not ", stepText});
    }
    // A step past the widest scale reaches no second value, as the widest step does.
    range.step = static_cast<std::int16_t>(
        std::min<std::int64_t>(*step, std::numeric_limits<std::int16_t>::max()));
    range.from = static_cast<std::int16_t>(*from);
    range.to = static_cast<std::int16_t>(*to);
    return {};
}

// The numbers' columns, for a "did you mean".
std::vector<std::string_view> numberColumnList() {
    std::vector<std::string_view> columns;
    for (const InputNumberName& name : kInputNumberNames) {
        columns.push_back(name.column);
    }
    return columns;
}

}  // namespace

std::string readSweepArgument(std::string_view value, std::optional<SweepRange>& range) {
    const std::size_t equals = value.find('=');
    if (equals == std::string_view::npos) {
        return sweepFormError(value);
    }
    const std::optional<std::size_t> number = numberWithColumn(value.substr(0, equals));
    if (!number) {
        return joined({"--sweep: ", quoted(value.substr(0, equals)),
                       " is none of the nine numbers (", numberColumns(), ")",
                       didYouMean(value.substr(0, equals), numberColumnList())});
    }
    // The number has to be set before the values are read, because readSweepValues takes the scale
    // from it. The two zeros are placeholders that a successful read overwrites.
    SweepRange read{*number, 0, 0, 1};
    std::string error = readSweepValues(value.substr(equals + 1), value, read);
    if (error.empty()) {
        range = read;
    }
    return error;
}

}  // namespace habcalc

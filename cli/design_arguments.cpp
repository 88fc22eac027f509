/*
 * Reads design options from text into DesignOverrides, for single option values as well as for a
 * whole design in one argument. A value is split at its separator, its parts become 16-bit
 * numbers, and these reach the overrides once the whole value has proved readable. The numbers and
 * the text in the overrides are written together, so the text tells which options produced the
 * numbers. Errors travel as text, where empty means success.
 */
#include "cli/design_arguments.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "render/text_join.h"

namespace habcalc {
namespace {

constexpr std::string_view kImmuneWord = "immune";
constexpr std::string_view kOffWord = "off";
constexpr std::int16_t kImmuneBound = -1;
constexpr std::int16_t kNoTerraforming = -1;

// Why one number of a value could not be read; kNone when it could.
enum class NumberProblem { kNone, kMalformed, kOutOfRange };

// A whole token as an input file would read it: an optional "-" directly followed by digits.
NumberProblem readWholeNumber(std::string_view text, std::int16_t& number) {
    // The digits are checked before the conversion so that "40000x" counts as malformed, not as
    // out of range. It also refuses "", "-", "--5" and "+5". What passes can then fail only by its
    // size, as 40000 does.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return NumberProblem::kMalformed;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) {
        return NumberProblem::kOutOfRange;
    }
    return error == std::errc{} && end == text.data() + text.size() ? NumberProblem::kNone
                                                                    : NumberProblem::kMalformed;
}

// Empty parts are kept, so n separators give n + 1 parts: "5,,3" yields "5", "" and "3", and the
// empty one is refused later as a number. An empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // Without a further separator `end` is npos, and substr cuts the oversized count to the
        // rest of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// Reads each part into `numbers`; `word` (when not empty) stands for `wordNumber`.
std::string readNumbers(std::string_view option, std::string_view form, std::string_view value,
                        const std::vector<std::string_view>& parts, std::string_view word,
                        std::int16_t wordNumber, std::vector<std::int16_t>& numbers) {
    const std::string malformed = joined({option, " takes ", form, ", not '", value, "'"});
    for (const std::string_view part : parts) {
        std::int16_t number = 0;
        if (!word.empty() && part == word) {
            number = wordNumber;
        } else if (const NumberProblem problem = readWholeNumber(part, number);
                   problem == NumberProblem::kOutOfRange) {
            return joined({option, ": '", part, "' is not in -32768..32767"});
        } else if (problem == NumberProblem::kMalformed) {
            return malformed;
        }
        // When a later part fails, the earlier numbers stay in `numbers`, so callers pass a local
        // vector and copy from it on success.
        numbers.push_back(number);
    }
    return {};
}

// The value is kept as given and joined by a blank even if '=' was used. Accepted values hold no
// blanks, so parseDesignText can read the text again.
void appendOption(DesignOverrides& overrides, std::string_view option, std::string_view value) {
    if (!overrides.text.empty()) {
        overrides.text += ' ';
    }
    overrides.text += joined({option, " ", value});
}

}  // namespace

std::string readBoundsArgument(Dimension dimension, std::string_view value,
                               DesignOverrides& overrides) {
    const std::string_view option = kBoundsOptionNames[dimension];
    std::vector<std::int16_t> bounds;
    // The word replaces the whole value. "immune:5" is split like any other pair and refused,
    // because readNumbers gets no word here.
    if (value == kImmuneWord) {
        bounds = {kImmuneBound, kImmuneBound};
    } else {
        const std::vector<std::string_view> parts = split(value, ':');
        if (parts.size() != 2) {
            return joined({option, " takes LOW:HIGH or immune, not '", value, "'"});
        }
        if (std::string reason =
                readNumbers(option, "LOW:HIGH or immune", value, parts, {}, 0, bounds);
            !reason.empty()) {
            return reason;
        }
    }
    // A dimension owns two neighbouring places: "--temp 30:70" has dimension 1 and puts 30 at
    // kFirstBound + 2 and 70 at kFirstBound + 3. Nothing above this touches `overrides`, which
    // keeps it unchanged on failure.
    overrides.numbers[kFirstBound + 2 * dimension] = bounds[0];
    overrides.numbers[kFirstBound + 2 * dimension + 1] = bounds[1];
    appendOption(overrides, option, value);
    return {};
}

std::string readAmountsArgument(std::string_view value, DesignOverrides& overrides) {
    constexpr std::string_view kForm = "G,T,R (each a whole number or off)";
    const std::vector<std::string_view> parts = split(value, ',');
    if (parts.size() != kDimensionCount) {
        return joined({kAmountsOptionName, " takes ", kForm, ", not '", value, "'"});
    }
    std::vector<std::int16_t> amounts;
    if (std::string reason = readNumbers(kAmountsOptionName, kForm, value, parts, kOffWord,
                                         kNoTerraforming, amounts);
        !reason.empty()) {
        return reason;
    }
    // The parts stand in the order of the dimensions, so "5,0,off" stores 5, 0 and -1 from
    // kFirstAmount on.
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        overrides.numbers[kFirstAmount + i] = amounts[i];
    }
    appendOption(overrides, kAmountsOptionName, value);
    return {};
}

bool hasOverrides(const DesignOverrides& overrides) {
    return std::any_of(overrides.numbers.begin(), overrides.numbers.end(),
                       [](const auto& number) { return number.has_value(); });
}

// An override counts by being present, not by its value, so a given 0 or -1 replaces the number
// too.
InputNumbers withOverrides(InputNumbers numbers, const DesignOverrides& overrides) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = overrides.numbers[i].value_or(numbers[i]);
    }
    return numbers;
}

ParsedDesignText parseDesignText(std::string_view text) {
    std::vector<std::string_view> words;
    // Splitting at blanks and then at tabs, and dropping empty parts, lets any run of the two
    // separate words.
    for (const std::string_view word : split(text, ' ')) {
        for (const std::string_view part : split(word, '\t')) {
            if (!part.empty()) {
                words.push_back(part);
            }
        }
    }
    ParsedDesignText parsed;
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < words.size() && parsed.error.empty(); ++i) {
        // Without '=' this is npos, and the substr below takes the whole word as the option.
        const std::size_t equals = words[i].find('=');
        const std::string_view option = words[i].substr(0, equals);
        const auto dimension =
            std::find(kBoundsOptionNames.begin(), kBoundsOptionNames.end(), option);
        if (dimension == kBoundsOptionNames.end() && option != kAmountsOptionName) {
            parsed.error =
                joined({"'", words[i], "' is no design option (--grav, --temp, --rad, --terra)"});
            break;
        }
        if (std::find(seen.begin(), seen.end(), option) != seen.end()) {
            parsed.error = joined({option, " is given more than once"});
            break;
        }
        seen.push_back(option);
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = words[i].substr(equals + 1);
        } else if (i + 1 < words.size()) {
            // The next word is taken even if it starts with '-', since "--terra -1,0,0" is valid.
            // In "--grav --temp 1:2" the word "--temp" thus becomes the value of --grav and is
            // refused there.
            value = words[++i];
        } else {
            parsed.error = joined({option, " needs a value after it"});
            break;
        }
        // The position among the bounds options is the dimension, so kBoundsOptionNames has to
        // keep the order of Dimension. On an error the options read before it remain in
        // `overrides`.
        parsed.error =
            dimension == kBoundsOptionNames.end()
                ? readAmountsArgument(value, parsed.overrides)
                : readBoundsArgument(static_cast<Dimension>(dimension - kBoundsOptionNames.begin()),
                                     value, parsed.overrides);
    }
    if (parsed.error.empty() && words.empty()) {
        parsed.error = "no design options (--grav, --temp, --rad, --terra)";
    }
    return parsed;
}

}  // namespace habcalc

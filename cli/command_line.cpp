#include "cli/command_line.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <vector>

#include "cli/options.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

// Pairs of options that do not go together: --planet and --batch run no survey of the profile
// file, so the survey's outputs, the profile file (for --batch) and the design options mean
// nothing to them; a one-line result writes no report files.
constexpr std::array<std::pair<OptionId, OptionId>, 36> kConflicts{{
    {OptionId::kPlanet, OptionId::kBatch},
    {OptionId::kPlanet, OptionId::kOutputDir},
    {OptionId::kPlanet, OptionId::kSvg},
    {OptionId::kPlanet, OptionId::kSummary},
    {OptionId::kPlanet, OptionId::kFormat},
    {OptionId::kPlanet, OptionId::kBaseline},
    {OptionId::kPlanet, OptionId::kMap},
    {OptionId::kBatch, OptionId::kInput},
    {OptionId::kBatch, OptionId::kDefaults},
    {OptionId::kDefaults, OptionId::kInput},
    {OptionId::kBatch, OptionId::kOutputDir},
    {OptionId::kBatch, OptionId::kSvg},
    {OptionId::kBatch, OptionId::kMap},
    {OptionId::kBatch, OptionId::kGrav},
    {OptionId::kBatch, OptionId::kTemp},
    {OptionId::kBatch, OptionId::kRad},
    {OptionId::kBatch, OptionId::kTerra},
    {OptionId::kSummary, OptionId::kFormat},
    {OptionId::kSummary, OptionId::kOutputDir},
    {OptionId::kFormat, OptionId::kOutputDir},
    // The sensitivity and the sweep look around the design of the command line: they write no
    // report files, and the sensitivity is its own baseline.
    {OptionId::kSensitivity, OptionId::kPlanet},
    {OptionId::kSensitivity, OptionId::kBatch},
    {OptionId::kSensitivity, OptionId::kSweep},
    {OptionId::kSensitivity, OptionId::kSummary},
    {OptionId::kSensitivity, OptionId::kBaseline},
    {OptionId::kSensitivity, OptionId::kOutputDir},
    {OptionId::kSweep, OptionId::kPlanet},
    {OptionId::kSweep, OptionId::kBatch},
    {OptionId::kSweep, OptionId::kOutputDir},
    {OptionId::kSweep, OptionId::kMap},
    {OptionId::kSweep, OptionId::kDifferenceMap},
    {OptionId::kPlanet, OptionId::kDifferenceMap},
    {OptionId::kBatch, OptionId::kDifferenceMap},
    // A map shows one slice.
    {OptionId::kMapGrav, OptionId::kMapTemp},
    {OptionId::kMapGrav, OptionId::kMapRad},
    {OptionId::kMapTemp, OptionId::kMapRad},
}};

// Options that mean something only beside another one.
constexpr std::array<std::pair<OptionId, OptionId>, 5> kRequirements{{
    {OptionId::kJobs, OptionId::kBatch},
    {OptionId::kPart, OptionId::kBatch},
    {OptionId::kBase, OptionId::kPlanet},
    {OptionId::kYMax, OptionId::kSvg},
    {OptionId::kDifferenceMap, OptionId::kBaseline},
}};

// Options that mean something only beside one of two others.
struct EitherRequirement {
    OptionId option;
    OptionId first;
    OptionId second;
};
constexpr std::array<EitherRequirement, 4> kEitherRequirements{{
    {OptionId::kSort, OptionId::kBatch, OptionId::kSweep},
    {OptionId::kMapGrav, OptionId::kMap, OptionId::kDifferenceMap},
    {OptionId::kMapTemp, OptionId::kMap, OptionId::kDifferenceMap},
    {OptionId::kMapRad, OptionId::kMap, OptionId::kDifferenceMap},
}};

// What --baseline adds to: the records, the chart and the difference map.
constexpr std::array<OptionId, 6> kBaselineUses{
    OptionId::kSummary, OptionId::kFormat, OptionId::kBatch,
    OptionId::kSweep,   OptionId::kSvg,    OptionId::kDifferenceMap,
};

const OptionRow* findOption(std::string_view name) {
    const auto& rows = optionRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [name](const auto& option) {
        return name == option.longName || (!option.shortName.empty() && name == option.shortName);
    });
    return found == rows.end() ? nullptr : &*found;
}

std::string quoted(std::string_view text) {
    return joined({"'", text, "'"});
}

// The fewest single-character insertions, deletions, substitutions and swaps of neighbours that
// turn `a` into `b`.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t substitution = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, substitution});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// The long option a mistyped name most likely meant: the only one it begins, or the nearest
// within two edits (one for short names). Empty when none is near enough.
std::string_view nearestOption(std::string_view name) {
    std::string_view nearest;
    std::size_t nearestDistance = name.size() <= 4 ? 2 : 3;
    std::size_t prefixed = 0;
    std::string_view prefixOf;
    for (const OptionRow& row : optionRows()) {
        if (row.longName.starts_with(name) && name.size() > 2 && row.longName != prefixOf) {
            prefixOf = row.longName;
            ++prefixed;
        }
        const std::size_t distance = editDistance(name, row.longName);
        if (distance < nearestDistance) {
            nearest = row.longName;
            nearestDistance = distance;
        }
    }
    return prefixed == 1 ? prefixOf : nearest;
}

std::string unknownArgument(std::string_view argument, std::string_view name) {
    if (!name.starts_with("-")) {
        return joined({"unexpected argument ", quoted(argument)});
    }
    const std::string_view suggestion = nearestOption(name);
    return joined({"unknown option ", quoted(argument),
                   suggestion.empty() ? "" : joined({"; did you mean ", suggestion, "?"})});
}

// An optional "-" and digits: a single number, as opposed to a range or a word.
bool isWholeNumberText(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "--rad R" and "--rad LOW:HIGH" share a name, as do --grav and --temp; the value tells them
// apart.
const OptionRow& optionForValues(const OptionRow& option,
                                 const std::vector<std::string_view>& values) {
    constexpr std::array<std::pair<OptionId, OptionId>, 3> kSliceOfRange{{
        {OptionId::kGrav, OptionId::kMapGrav},
        {OptionId::kTemp, OptionId::kMapTemp},
        {OptionId::kRad, OptionId::kMapRad},
    }};
    for (const auto& [range, slice] : kSliceOfRange) {
        if (option.id == range && isWholeNumberText(values[0])) {
            return optionRow(slice);
        }
    }
    return option;
}

// An empty FILE or DIR names nothing (and no option takes it for the working directory).
std::string emptyPathError(const OptionRow& option, const std::vector<std::string_view>& values) {
    const bool takesPath = option.valueNames.starts_with("FILE") || option.valueNames == "DIR";
    if (takesPath && values[0].empty()) {
        return joined({option.longName, " needs a ", option.valueNames, ", not an empty argument"});
    }
    return {};
}

std::string combinationError(const std::bitset<kOptionCount>& seen) {
    const auto has = [&seen](OptionId id) { return seen[static_cast<std::size_t>(id)]; };
    for (const auto& [first, second] : kConflicts) {
        if (has(first) && has(second)) {
            return joined({displayName(optionRow(first)), " and ", displayName(optionRow(second)),
                           " cannot be used together"});
        }
    }
    for (const auto& [option, needed] : kRequirements) {
        if (has(option) && !has(needed)) {
            return joined({displayName(optionRow(option)), " needs ", optionRow(needed).longName});
        }
    }
    for (const auto& [option, first, second] : kEitherRequirements) {
        if (has(option) && !has(first) && !has(second)) {
            return joined({displayName(optionRow(option)), " needs ", optionRow(first).longName,
                           " or ", optionRow(second).longName});
        }
    }
    if (has(OptionId::kBaseline) && std::none_of(kBaselineUses.begin(), kBaselineUses.end(), has)) {
        std::string uses;
        for (std::size_t i = 0; i < kBaselineUses.size(); ++i) {
            const std::string_view separator = i == 0                         ? ""
                                               : i + 1 < kBaselineUses.size() ? ", "
                                                                              : " or ";
            uses += joined({separator, optionRow(kBaselineUses[i]).longName});
        }
        return joined({"--baseline needs ", uses});
    }
    return {};
}

// Splits "--name=value" into its name and its value.
std::pair<std::string_view, std::optional<std::string_view>> splitInlineValue(
    std::string_view argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    ParsedCommandLine parsed;
    std::bitset<kOptionCount> seen;
    // Help or version, whichever came first; a usage error anywhere still wins over it, so that
    // the order of the arguments does not decide the exit status.
    std::optional<Mode> informational;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto [name, inlineValue] = splitInlineValue(arguments[i]);
        const OptionRow* named = findOption(name);
        if (named == nullptr) {
            parsed.error = unknownArgument(arguments[i], name);
            return parsed;
        }
        std::vector<std::string_view> values;
        if (inlineValue) {
            if (named->valueCount != 1) {
                parsed.error = joined({named->longName, " does not take a value after '='"});
                return parsed;
            }
            values.push_back(*inlineValue);
        } else if (valueIsOptional(*named)) {
            if (i + 1 < arguments.size() && !arguments[i + 1].starts_with('-')) {
                values.push_back(arguments[++i]);
            }
        } else {
            if (arguments.size() - 1 - i < named->valueCount) {
                parsed.error = joined({named->longName, " needs ", named->valueNames, " after it"});
                return parsed;
            }
            values.assign(
                arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                arguments.begin() + static_cast<std::ptrdiff_t>(i + 1 + named->valueCount));
            i += named->valueCount;
        }
        const OptionRow& option = optionForValues(*named, values);
        const auto index = static_cast<std::size_t>(option.id);
        if (seen[index]) {
            parsed.error = joined({displayName(option), " is given more than once"});
            return parsed;
        }
        seen[index] = true;
        parsed.error = emptyPathError(option, values);
        if (parsed.error.empty()) {
            parsed.error = option.store(option, values, parsed.commandLine);
        }
        if (!parsed.error.empty()) {
            return parsed;
        }
        const Mode mode = parsed.commandLine.mode;
        if (!informational && (mode == Mode::kHelp || mode == Mode::kVersion)) {
            informational = mode;
        }
    }
    parsed.error = combinationError(seen);
    if (informational) {
        parsed.commandLine.mode = *informational;
    } else if (parsed.commandLine.mode == Mode::kSurvey && parsed.commandLine.recordFormat) {
        parsed.commandLine.mode = Mode::kSummary;
    }
    return parsed;
}

}  // namespace habcalc

/*
 * Turns the arguments into one CommandLine by walking them left to right against the option rows.
 * An argument is split at '=', matched to a row, given its values, checked for repetition and then
 * stored by the row's own store function, so the loop knows no option by name. The first problem
 * ends the walk and comes back as text in `error`. Rules between options wait until the walk is
 * done, because either one of a pair may come first; SeenOptions carries what was given from the
 * walk to those checks.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "cli/options.h"
#include "render/nearest_name.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

// Null when no row matches. The empty short name is ruled out first, since an empty argument would
// otherwise equal it and be taken for that option.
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

// The long option a mistyped name most likely meant (see nearestName).
std::string_view nearestOption(std::string_view name) {
    std::vector<std::string_view> names;
    for (const OptionRow& row : optionRows()) {
        names.push_back(row.longName);
    }
    return nearestName(name, names, 2);
}

// `argument` is the text as typed and gets quoted; `name` is its part before '=', so in
// "--inptu=a.txt" the file name does not disturb the search for a similar option.
std::string unknownArgument(std::string_view argument, std::string_view name) {
    if (!name.starts_with("-")) {
        return joined({"unexpected argument ", quoted(argument)});
    }
    const std::string_view suggestion = nearestOption(name);
    return joined({"unknown option ", quoted(argument),
                   suggestion.empty() ? "" : joined({"; did you mean ", suggestion, "?"})});
}

// An empty FILE or DIR names nothing (and no option takes it for the working directory).
std::string emptyPathError(const OptionRow& option, const std::vector<std::string_view>& values) {
    const bool takesPath = option.valueNames.starts_with("FILE") || option.valueNames == "DIR";
    if (takesPath && values[0].empty()) {
        return joined({option.longName, " needs a ", option.valueNames, ", not an empty argument"});
    }
    return {};
}

// The options seen so far, by their place among the rows.
class SeenOptions {
  public:
    SeenOptions() : seen_(optionRows().size()) {}

    // Marks the option seen; false when it was seen already.
    bool see(const OptionRow& option) {
        // The place is the row's distance from the start of the table, so `option` has to refer
        // into optionRows() itself; a copy of a row would give a meaningless index.
        const auto at = static_cast<std::size_t>(&option - optionRows().data());
        const bool first = !seen_[at];
        seen_[at] = true;
        return first;
    }

    // Whether an option named as displayName names it was seen.
    bool has(std::string_view name) const {
        const std::span<const OptionRow> rows = optionRows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (seen_[i] && displayName(rows[i]) == name) {
                return true;
            }
        }
        return false;
    }

  private:
    std::vector<bool> seen_;
};

std::vector<std::string_view> namesIn(std::string_view names) {
    std::vector<std::string_view> split;
    while (!names.empty()) {
        // Both limits serve the last name, where find returns npos. For "--map --svg" the first
        // pass takes 5 characters and drops 6; the second takes the remaining 5 and drops 5, as
        // dropping 6 would run past the end.
        const std::size_t blank = std::min(names.find(' '), names.size());
        split.push_back(names.substr(0, blank));
        names.remove_prefix(std::min(blank + 1, names.size()));
    }
    return split;
}

// "--batch", "--map or --difference-map", "--summary, --format or --svg".
std::string eitherOf(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view separator = i == 0 ? "" : i + 1 < names.size() ? ", " : " or ";
        text += joined({separator, names[i]});
    }
    return text;
}

std::string combinationError(const SeenOptions& seen) {
    for (const auto& [first, second] : optionConflicts()) {
        if (seen.has(first) && seen.has(second)) {
            return joined({first, " and ", second, " cannot be used together"});
        }
    }
    for (const auto& [option, needs] : optionNeeds()) {
        // One seen name out of the list meets the need; the error appears when none of them was
        // given.
        const std::vector<std::string_view> needed = namesIn(needs);
        if (seen.has(option) && std::none_of(needed.begin(), needed.end(),
                                             [&seen](auto name) { return seen.has(name); })) {
            return joined({option, " needs ", eitherOf(needed)});
        }
    }
    return {};
}

// Splits "--name=value" into its name and its value.
std::pair<std::string_view, std::optional<std::string_view>> splitInlineValue(
    std::string_view argument) {
    // The first '=' divides, so "--baseline=--grav=20:80" keeps "--grav=20:80" as its value. A
    // short option is not divided: "-i=a.txt" is looked up whole.
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    ParsedCommandLine parsed;
    SeenOptions seen;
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
            // `i` is below the size, so the subtraction cannot wrap. With 3 arguments and the
            // option at index 2, 3 - 1 - 2 leaves 0, too few for one value.
            if (arguments.size() - 1 - i < named->valueCount) {
                parsed.error = joined({named->longName, " needs ", named->valueNames, " after it"});
                return parsed;
            }
            values.assign(
                arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                arguments.begin() + static_cast<std::ptrdiff_t>(i + 1 + named->valueCount));
            i += named->valueCount;
        }
        // The values can decide which row a name stands for, so the row is settled after they are
        // collected, and repetition is judged on that row.
        const OptionRow& option = optionForValues(*named, values);
        if (!seen.see(option)) {
            parsed.error = joined({displayName(option), " is given more than once"});
            return parsed;
        }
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
    // The mode below is settled even when this finds an error, so a caller has to look at `error`
    // before the mode.
    parsed.error = combinationError(seen);
    if (informational) {
        parsed.commandLine.mode = *informational;
    } else if (parsed.commandLine.mode == Mode::kSurvey && parsed.commandLine.recordFormat) {
        // Done after the walk so that a record format works before or after the other options; a
        // mode other than kSurvey, such as kBatch, is kept.
        parsed.commandLine.mode = Mode::kSummary;
    }
    return parsed;
}

}  // namespace habcalc

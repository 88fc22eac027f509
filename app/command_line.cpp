/*
 * Turns the argument list into a ParsedCommandLine and builds the usage text, both driven by the
 * kOptions table. parseCommandLine finds an option's row, collects as many values as the row asks
 * for and hands them to storeOptionValues, which sets the mode and the other fields. An OptionId
 * doubles as an index into the table and into the bitset of options seen, which catches repeats
 * and, after the last argument, feeds the check of combinations. Errors travel as strings, empty
 * meaning success, and the first one found ends the parsing.
 */
#include "app/command_line.h"

#include <algorithm>
#include <bitset>
#include <charconv>

namespace habcalc {
namespace {

// The enumerators' values are table and bitset positions, and kOptionIdCount is taken from kSvg,
// so an option added here must go before kSvg or that constant must change with it.
enum class OptionId { kHelp, kVersion, kInput, kOutputDir, kNoPause, kPlanet, kBase, kBatch, kSvg };
constexpr std::size_t kOptionIdCount = static_cast<std::size_t>(OptionId::kSvg) + 1;

struct OptionInfo {
    OptionId id;
    std::string_view shortName;  // empty when there is none
    std::string_view longName;
    std::string_view valueNames;  // as shown in the usage; empty for a flag
    // The number of arguments consumed after the option; only a count of 1 also allows the
    // "--name=value" form.
    std::size_t valueCount;
    std::string_view help;
};

constexpr std::array<OptionInfo, kOptionIdCount> kOptions{{
    {OptionId::kHelp, "-h", "--help", "", 0, "Show this help and exit."},
    {OptionId::kVersion, "", "--version", "", 0, "Show the version and exit."},
    {OptionId::kInput, "-i", "--input", "FILE", 1,
     "Read the profile from FILE instead of input.txt."},
    {OptionId::kOutputDir, "-o", "--output-dir", "DIR", 1,
     "Write output.csv and output.txt into DIR, which must exist."},
    {OptionId::kNoPause, "", "--no-pause", "", 0, "Do not wait for a key at the end."},
    {OptionId::kPlanet, "", "--planet", "G T R", 3,
     "Score one planet (each value 0..100) against the profile and explain its value. "
     "No survey, no report files, no pause."},
    {OptionId::kBase, "", "--base", "G T R", 3,
     "With --planet: the planet's base values before terraforming (default: the current ones)."},
    {OptionId::kBatch, "", "--batch", "FILE", 1,
     "Survey each profile of FILE (one per line, nine numbers as in input.txt; blank lines and "
     "lines starting with # skipped) and write one CSV row per profile to standard output."},
    {OptionId::kSvg, "", "--svg", "FILE", 1,
     "Also write the distribution as an SVG bar chart to FILE."},
}};

// The table is looked up by id, so each option must sit at its id's place.
constexpr bool optionsInIdOrder() {
    // A forgotten row is caught too: the array would fill it with zeros, so its id would read as
    // kHelp, which matches position 0 only.
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        if (static_cast<std::size_t>(kOptions[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(optionsInIdOrder(), "kOptions must list the options in OptionId order");

// Pairs of options that do not go together: --planet and --batch run no survey of the profile
// file, so the survey's outputs and the profile file mean nothing to them.
constexpr std::array<std::pair<OptionId, OptionId>, 6> kConflicts{{
    {OptionId::kPlanet, OptionId::kBatch},
    {OptionId::kPlanet, OptionId::kOutputDir},
    {OptionId::kPlanet, OptionId::kSvg},
    {OptionId::kBatch, OptionId::kInput},
    {OptionId::kBatch, OptionId::kOutputDir},
    {OptionId::kBatch, OptionId::kSvg},
}};

const OptionInfo& optionOf(OptionId id) {
    return kOptions[static_cast<std::size_t>(id)];
}

// Builds messages by appending; also keeps g++ 12 clear of a false -Wrestrict warning that
// "literal" + std::string raises at -O2.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

std::string quoted(std::string_view text) {
    return joined({"'", text, "'"});
}

// Matches whole names only, so abbreviations and values glued to a short name are not found.
// Without the test for an empty short name, an empty argument would match the first option that
// has none.
const OptionInfo* findOption(std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), [name](const auto& option) {
        return name == option.longName || (!option.shortName.empty() && name == option.shortName);
    });
    return found == kOptions.end() ? nullptr : &*found;
}

// Whole-token integers only: "7x", "+7" and "" are not values.
std::optional<std::int16_t> planetCoordinate(std::string_view text) {
    std::int16_t value = 0;
    // from_chars skips no blanks and takes no "+", but it does take "-", hence the test below for
    // negative values. For "7x" it succeeds with end at the "x", so end must be compared too;
    // "40000" does not fit 16 bits and comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value > kScaleMax) {
        return std::nullopt;
    }
    return value;
}

// Reads values[i] without a check, so the option's valueCount must be at least the size of the
// point. On an error the coordinates before the bad one are already stored in it.
std::string parsePlanetPoint(const OptionInfo& option, const std::vector<std::string_view>& values,
                             PlanetPoint& point) {
    for (std::size_t i = 0; i < point.size(); ++i) {
        const std::optional<std::int16_t> coordinate = planetCoordinate(values[i]);
        if (!coordinate) {
            return joined({option.longName, " takes three whole numbers from 0 to 100 (",
                           option.valueNames, "), not ", quoted(values[i])});
        }
        point[i] = *coordinate;
    }
    return {};
}

// Stores one option's values; returns an error, or nothing.
std::string storeOptionValues(const OptionInfo& option, const std::vector<std::string_view>& values,
                              CommandLine& commandLine) {
    // values[0] exists in the cases that use it because parseCommandLine has already matched the
    // number of values to valueCount.
    switch (option.id) {
        case OptionId::kHelp:
            commandLine.mode = Mode::kHelp;
            return {};
        case OptionId::kVersion:
            commandLine.mode = Mode::kVersion;
            return {};
        case OptionId::kInput:
            commandLine.inputFile = values[0];
            return {};
        case OptionId::kOutputDir:
            commandLine.outputDirectory = values[0];
            return {};
        case OptionId::kNoPause:
            commandLine.pause = false;
            return {};
        case OptionId::kPlanet:
            commandLine.mode = Mode::kPlanet;
            return parsePlanetPoint(option, values, commandLine.planet);
        case OptionId::kBase:
            // Creates the point first so that there is something to parse into; base therefore
            // holds a value even when the parsing fails, and the returned error has to be heeded.
            commandLine.base.emplace();
            return parsePlanetPoint(option, values, *commandLine.base);
        case OptionId::kBatch:
            commandLine.mode = Mode::kBatch;
            commandLine.batchFile = values[0];
            return {};
        case OptionId::kSvg:
            commandLine.svgFile = std::filesystem::path(values[0]);
            return {};
    }
    return {};
}

// Works on the finished set of options, so their order on the command line does not matter. With
// several conflicts the first pair in kConflicts is named: --planet, --batch and --svg together
// report --planet and --batch.
std::string combinationError(const std::bitset<kOptionIdCount>& seen) {
    const auto has = [&seen](OptionId id) { return seen[static_cast<std::size_t>(id)]; };
    for (const auto& [first, second] : kConflicts) {
        if (has(first) && has(second)) {
            return joined({optionOf(first).longName, " and ", optionOf(second).longName,
                           " cannot be used together"});
        }
    }
    if (has(OptionId::kBase) && !has(OptionId::kPlanet)) {
        return "--base needs --planet";
    }
    return {};
}

// Splits "--name=value" into its name and its value.
std::pair<std::string_view, std::optional<std::string_view>> splitInlineValue(
    std::string_view argument) {
    // Splits at the first "=", so "--svg=a=b" has the value "a=b", and "--svg=" has an empty value
    // rather than none. A short option is left whole: "-i=x" is looked up as it stands and not
    // found.
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// Words of `help` after `left`, wrapped so that no line passes kUsageWidth where a word allows.
void appendWrapped(std::string& text, std::string left, std::string_view help) {
    constexpr std::size_t kHelpColumn = 26;
    constexpr std::size_t kUsageWidth = 96;
    // At least one blank always follows the left part, even when it reaches the help column; "
    // -o, --output-dir DIR" has 22 characters and gets four.
    left.resize(std::max(left.size() + 1, kHelpColumn), ' ');
    std::string line = std::move(left);
    bool lineHasWord = false;
    while (!help.empty()) {
        const std::size_t space = help.find(' ');
        const std::string_view word = help.substr(0, space);
        // At the last word space is npos, and npos + 1 would wrap to 0 and leave help as it was,
        // so the loop would never end.
        help = space == std::string_view::npos ? std::string_view{} : help.substr(space + 1);
        // A line of 90 characters still takes a word of 5 (90 + 1 + 5 = 96), while one of 6 moves
        // to the next line. A word too long for any line is placed anyway, since a line without a
        // word is never broken.
        if (lineHasWord && line.size() + 1 + word.size() > kUsageWidth) {
            text += line + "\n";
            line.assign(kHelpColumn, ' ');
            lineHasWord = false;
        }
        // The first word needs no blank before it, as the line already ends in the padding.
        line += lineHasWord ? " " : "";
        line += word;
        lineHasWord = true;
    }
    text += line + "\n";
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    ParsedCommandLine parsed;
    std::bitset<kOptionIdCount> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto [name, inlineValue] = splitInlineValue(arguments[i]);
        const OptionInfo* option = findOption(name);
        if (option == nullptr) {
            parsed.error =
                joined({name.starts_with("-") ? "unknown option " : "unexpected argument ",
                        quoted(arguments[i])});
            return parsed;
        }
        const auto index = static_cast<std::size_t>(option->id);
        // Both spellings share one id, so "-i a --input b" counts as a repeat.
        if (seen[index]) {
            parsed.error = joined({option->longName, " is given more than once"});
            return parsed;
        }
        seen[index] = true;
        std::vector<std::string_view> values;
        if (inlineValue) {
            if (option->valueCount != 1) {
                parsed.error = joined({option->longName, " does not take a value after '='"});
                return parsed;
            }
            values.push_back(*inlineValue);
        } else {
            // i is below size() here, so the subtraction cannot wrap. For "--planet 32 41" it
            // gives 3 - 1 - 0 = 2, fewer than the 3 values needed.
            if (arguments.size() - 1 - i < option->valueCount) {
                parsed.error =
                    joined({option->longName, " needs ", option->valueNames, " after it"});
                return parsed;
            }
            // The following arguments are taken as they stand, even those that start with "-".
            values.assign(
                arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                arguments.begin() + static_cast<std::ptrdiff_t>(i + 1 + option->valueCount));
            // Moves to the last value; the loop's own step then reaches the next option, so with
            // --planet at 0 the next one read is at 4.
            i += option->valueCount;
        }
        parsed.error = storeOptionValues(*option, values, parsed.commandLine);
        // Help and version end the parsing at once, so nothing after them is checked and no
        // conflict is reported; an error in an earlier argument still comes first.
        if (!parsed.error.empty() || parsed.commandLine.mode == Mode::kHelp ||
            parsed.commandLine.mode == Mode::kVersion) {
            return parsed;
        }
    }
    parsed.error = combinationError(seen);
    return parsed;
}

std::string usageText() {
    std::string text =
        "Usage: habcalc [options]\n"
        "\n"
        "Scores every planet of the grid against the habitat profile in input.txt, prints the\n"
        "weighted distribution of planet values and writes it to output.csv and output.txt.\n"
        "\n"
        "Options:\n";
    for (const OptionInfo& option : kOptions) {
        std::string left = "  ";
        // Four blanks stand in for a short name and its ", ", which keeps the long names in one
        // column.
        left += option.shortName.empty() ? "    " : joined({option.shortName, ", "});
        left += option.longName;
        if (!option.valueNames.empty()) {
            left += joined({" ", option.valueNames});
        }
        appendWrapped(text, std::move(left), option.help);
    }
    text +=
        "\n"
        "Examples:\n"
        "  habcalc --no-pause -i designs/wide.txt -o results --svg results/chart.svg\n"
        "  habcalc --planet 32 41 42 --base 20 41 42\n"
        "  habcalc --batch profiles.txt > summary.csv\n";
    return text;
}

}  // namespace habcalc

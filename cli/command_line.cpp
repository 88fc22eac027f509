#include "cli/command_line.h"

#include <algorithm>
#include <bitset>
#include <charconv>

#include "render/text_join.h"
#include "survey/grid.h"

namespace habcalc {
namespace {

enum class OptionId {
    kHelp,
    kVersion,
    kInput,
    kOutputDir,
    kNoPause,
    kGrav,
    kTemp,
    kRad,
    kTerra,
    kSummary,
    kFormat,
    kBaseline,
    kPlanet,
    kBase,
    kBatch,
    kSvg,
    kYMax,
    kMap,
    kMapRad,
};
constexpr std::size_t kOptionIdCount = static_cast<std::size_t>(OptionId::kMapRad) + 1;

struct OptionInfo {
    OptionId id;
    std::string_view shortName;  // empty when there is none
    std::string_view longName;
    std::string_view valueNames;  // as shown in the usage; empty for a flag
    std::size_t valueCount;
    std::string_view help;
    std::string_view example;  // a command line that uses the option; may be empty
};

constexpr std::array<OptionInfo, kOptionIdCount> kOptions{{
    {OptionId::kHelp, "-h", "--help", "", 0, "Show this help and exit.", ""},
    {OptionId::kVersion, "", "--version", "", 0, "Show the version and exit.", ""},
    {OptionId::kInput, "-i", "--input", "FILE", 1,
     "Read the profile from FILE instead of input.txt (\"-\": standard input).", ""},
    {OptionId::kOutputDir, "-o", "--output-dir", "DIR", 1,
     "Write output.csv and output.txt into DIR, which must exist.", ""},
    {OptionId::kNoPause, "", "--no-pause", "", 0, "Do not wait for a key at the end.", ""},
    {OptionId::kGrav, "", "--grav", "LOW:HIGH|immune", 1,
     "The design's Grav range, read as in input.txt: bounds in either order, capped at 100; a "
     "negative bound or immune makes Grav immune. Design options (--grav, --temp, --rad, --terra) "
     "override the numbers of the -i file for their dimension; without -i the design starts from "
     "the defaults (30:70 three times, amounts 0) and input.txt is not read.",
     "habcalc --grav 20:80 --summary"},
    {OptionId::kTemp, "", "--temp", "LOW:HIGH|immune", 1, "The design's Temp range, as --grav.",
     "habcalc --temp immune --summary"},
    {OptionId::kRad, "", "--rad", "LOW:HIGH|immune", 1,
     "The design's Rad range, as --grav. (A single number after --rad is the Rad value of --map.)",
     "habcalc -i designs/wide.txt --rad 40:60 --summary"},
    {OptionId::kTerra, "", "--terra", "G,T,R", 1,
     "The design's terraforming amounts for Grav, Temp and Rad; a negative amount or off switches "
     "terraforming off for its dimension.",
     "habcalc --terra 5,0,off --summary"},
    {OptionId::kSummary, "", "--summary", "", 0,
     "Print one line with the design and its figures: habitable share, average, average over "
     "habitable planets, the five bands and the ten deciles. No report files, no pause.",
     "habcalc -i designs/narrow.txt --summary"},
    {OptionId::kFormat, "", "--format", "csv|json", 1,
     "Print the figures for scripts, with the columns of --batch: CSV (a header and one row) or "
     "JSON (an array with one object). No report files, no pause. With --batch: all of its "
     "records in that form.",
     "habcalc --grav 20:80 --format json"},
    {OptionId::kBaseline, "", "--baseline", "FILE|DESIGN", 1,
     "Compare with a baseline design: a profile file, or design options in one argument. Adds the "
     "baseline's figures and the differences (design minus baseline) to --summary, --format, "
     "--batch and --svg.",
     "habcalc --grav 20:80 --summary --baseline designs/wide.txt"},
    {OptionId::kPlanet, "", "--planet", "G T R", 3,
     "Score one planet (each value 0..100) against the profile and explain its value. "
     "No survey, no report files, no pause.",
     ""},
    {OptionId::kBase, "", "--base", "G T R", 3,
     "With --planet: the planet's base values before terraforming (default: the current ones).",
     ""},
    {OptionId::kBatch, "", "--batch", "FILE", 1,
     "Survey each profile of FILE (one per line, nine numbers as in input.txt; text after # names "
     "the line's design, and a line '# name: TEXT' names the next one; blank lines and lines "
     "starting with # hold no profile) and write one CSV row per profile to standard output "
     "(\"-\": read standard input).",
     "habcalc --batch designs/batch.txt --format json"},
    {OptionId::kSvg, "", "--svg", "FILE", 1,
     "Also write the distribution as an SVG bar chart to FILE; with --baseline, both designs.",
     "habcalc --grav 20:80 --summary --svg chart.svg"},
    {OptionId::kYMax, "", "--y-max", "PERCENT", 1,
     "With --svg: the top of the chart's scale in percent (above 0, at most 100), so that charts "
     "of several designs can be laid side by side.",
     "habcalc --temp immune --summary --svg immune.svg --y-max 5"},
    {OptionId::kMap, "", "--map", "FILE", 1,
     "Also write a map of the planet values over Grav and Temp, at one Rad value, to FILE (SVG).",
     "habcalc --grav 20:80 --summary --map map.svg"},
    {OptionId::kMapRad, "", "--rad", "R", 1,
     "With --map: the Rad value of the planets on the map, 1 to 99 (default 50).",
     "habcalc -i designs/narrow.txt --summary --map map.svg --rad 30"},
}};

// The table is looked up by id, so each option must sit at its id's place.
constexpr bool optionsInIdOrder() {
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        if (static_cast<std::size_t>(kOptions[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(optionsInIdOrder(), "kOptions must list the options in OptionId order");

// Pairs of options that do not go together: --planet and --batch run no survey of the profile
// file, so the survey's outputs, the profile file (for --batch) and the design options mean
// nothing to them; a one-line result writes no report files.
constexpr std::array<std::pair<OptionId, OptionId>, 18> kConflicts{{
    {OptionId::kPlanet, OptionId::kBatch},
    {OptionId::kPlanet, OptionId::kOutputDir},
    {OptionId::kPlanet, OptionId::kSvg},
    {OptionId::kPlanet, OptionId::kSummary},
    {OptionId::kPlanet, OptionId::kFormat},
    {OptionId::kPlanet, OptionId::kBaseline},
    {OptionId::kPlanet, OptionId::kMap},
    {OptionId::kBatch, OptionId::kInput},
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
}};

// Options that mean something only beside another one.
constexpr std::array<std::pair<OptionId, OptionId>, 3> kRequirements{{
    {OptionId::kBase, OptionId::kPlanet},
    {OptionId::kYMax, OptionId::kSvg},
    {OptionId::kMapRad, OptionId::kMap},
}};

const OptionInfo& optionOf(OptionId id) {
    return kOptions[static_cast<std::size_t>(id)];
}

std::string quoted(std::string_view text) {
    return joined({"'", text, "'"});
}

const OptionInfo* findOption(std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), [name](const auto& option) {
        return name == option.longName || (!option.shortName.empty() && name == option.shortName);
    });
    return found == kOptions.end() ? nullptr : &*found;
}

// Whole-token integers only: "7x", "+7" and "" are not values.
std::optional<std::int16_t> planetCoordinate(std::string_view text) {
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value > kScaleMax) {
        return std::nullopt;
    }
    return value;
}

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

// An optional "-" and digits: a single number, as opposed to a range or a word.
bool isWholeNumberText(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "--rad R" and "--rad LOW:HIGH" share a name; the value tells them apart.
const OptionInfo& optionForValues(const OptionInfo& option,
                                  const std::vector<std::string_view>& values) {
    if (option.id == OptionId::kRad && isWholeNumberText(values[0])) {
        return optionOf(OptionId::kMapRad);
    }
    return option;
}

// The option as the usage shows it, with its values where another option has the same name.
std::string displayName(const OptionInfo& option) {
    const bool shared = std::count_if(kOptions.begin(), kOptions.end(), [&](const auto& other) {
                            return other.longName == option.longName;
                        }) > 1;
    return shared ? joined({option.longName, " ", option.valueNames})
                  : std::string(option.longName);
}

std::string readRecordFormat(std::string_view value, std::optional<RecordFormat>& format) {
    if (value == "csv") {
        format = RecordFormat::kCsv;
    } else if (value == "json") {
        format = RecordFormat::kJson;
    } else {
        return joined({"--format takes csv or json, not ", quoted(value)});
    }
    return {};
}

std::string readBaseline(std::string_view value, std::optional<BaselineArgument>& baseline) {
    baseline.emplace();
    if (!value.starts_with('-')) {
        baseline->file = value;
        return {};
    }
    ParsedDesignText parsed = parseDesignText(value);
    if (!parsed.error.empty()) {
        return joined({"--baseline: ", parsed.error});
    }
    baseline->design = std::move(parsed.overrides);
    return {};
}

std::string readYMax(std::string_view value, std::optional<double>& yMax) {
    double percent = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    if (error != std::errc{} || end != value.data() + value.size() || !(percent > 0) ||
        percent > kScaleMax) {
        return joined({"--y-max takes a percentage above 0 and at most 100, not ", quoted(value)});
    }
    yMax = percent;
    return {};
}

std::string readMapRad(std::string_view value, std::int16_t& rad) {
    std::int16_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc{} || end != value.data() + value.size() || number < kGridFirst ||
        number > kGridLast) {
        return joined({"--rad R takes a whole number from 1 to 99, not ", quoted(value)});
    }
    rad = number;
    return {};
}

// An empty FILE or DIR names nothing (and no option takes it for the working directory).
std::string emptyPathError(const OptionInfo& option, const std::vector<std::string_view>& values) {
    const bool takesPath = option.valueNames.starts_with("FILE") || option.valueNames == "DIR";
    if (takesPath && values[0].empty()) {
        return joined({option.longName, " needs a ", option.valueNames, ", not an empty argument"});
    }
    return {};
}

// Stores one option's values; returns an error, or nothing.
std::string storeOptionValues(const OptionInfo& option, const std::vector<std::string_view>& values,
                              CommandLine& commandLine) {
    if (std::string error = emptyPathError(option, values); !error.empty()) {
        return error;
    }
    switch (option.id) {
        case OptionId::kHelp:
            commandLine.mode = Mode::kHelp;
            return {};
        case OptionId::kVersion:
            commandLine.mode = Mode::kVersion;
            return {};
        case OptionId::kInput:
            commandLine.inputFile = values[0];
            commandLine.inputFileGiven = true;
            return {};
        case OptionId::kOutputDir:
            commandLine.outputDirectory = values[0];
            return {};
        case OptionId::kNoPause:
            commandLine.pause = false;
            return {};
        case OptionId::kGrav:
            return readBoundsArgument(kGrav, values[0], commandLine.design);
        case OptionId::kTemp:
            return readBoundsArgument(kTemp, values[0], commandLine.design);
        case OptionId::kRad:
            return readBoundsArgument(kRad, values[0], commandLine.design);
        case OptionId::kTerra:
            return readAmountsArgument(values[0], commandLine.design);
        case OptionId::kSummary:
            commandLine.recordFormat = RecordFormat::kText;
            return {};
        case OptionId::kFormat:
            return readRecordFormat(values[0], commandLine.recordFormat);
        case OptionId::kBaseline:
            return readBaseline(values[0], commandLine.baseline);
        case OptionId::kPlanet:
            commandLine.mode = Mode::kPlanet;
            return parsePlanetPoint(option, values, commandLine.planet);
        case OptionId::kBase:
            commandLine.base.emplace();
            return parsePlanetPoint(option, values, *commandLine.base);
        case OptionId::kBatch:
            commandLine.mode = Mode::kBatch;
            commandLine.batchFile = values[0];
            return {};
        case OptionId::kSvg:
            commandLine.svgFile = std::filesystem::path(values[0]);
            return {};
        case OptionId::kYMax:
            return readYMax(values[0], commandLine.chartYMaxPercent);
        case OptionId::kMap:
            commandLine.mapFile = std::filesystem::path(values[0]);
            return {};
        case OptionId::kMapRad:
            return readMapRad(values[0], commandLine.mapRad);
    }
    return {};
}

std::string combinationError(const std::bitset<kOptionIdCount>& seen) {
    const auto has = [&seen](OptionId id) { return seen[static_cast<std::size_t>(id)]; };
    for (const auto& [first, second] : kConflicts) {
        if (has(first) && has(second)) {
            return joined({displayName(optionOf(first)), " and ", displayName(optionOf(second)),
                           " cannot be used together"});
        }
    }
    for (const auto& [option, needed] : kRequirements) {
        if (has(option) && !has(needed)) {
            return joined({displayName(optionOf(option)), " needs ", optionOf(needed).longName});
        }
    }
    if (has(OptionId::kBaseline) && !has(OptionId::kSummary) && !has(OptionId::kFormat) &&
        !has(OptionId::kBatch) && !has(OptionId::kSvg)) {
        return "--baseline needs --summary, --format, --batch or --svg";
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

constexpr std::size_t kHelpColumn = 30;
constexpr std::size_t kUsageWidth = 96;

// Words of `help` after `left`, wrapped so that no line passes kUsageWidth where a word allows.
void appendWrapped(std::string& text, std::string left, std::string_view help) {
    left.resize(std::max(left.size() + 1, kHelpColumn), ' ');
    std::string line = std::move(left);
    bool lineHasWord = false;
    while (!help.empty()) {
        const std::size_t space = help.find(' ');
        const std::string_view word = help.substr(0, space);
        help = space == std::string_view::npos ? std::string_view{} : help.substr(space + 1);
        if (lineHasWord && line.size() + 1 + word.size() > kUsageWidth) {
            text += line + "\n";
            line.assign(kHelpColumn, ' ');
            lineHasWord = false;
        }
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
        const OptionInfo* named = findOption(name);
        if (named == nullptr) {
            parsed.error =
                joined({name.starts_with("-") ? "unknown option " : "unexpected argument ",
                        quoted(arguments[i])});
            return parsed;
        }
        std::vector<std::string_view> values;
        if (inlineValue) {
            if (named->valueCount != 1) {
                parsed.error = joined({named->longName, " does not take a value after '='"});
                return parsed;
            }
            values.push_back(*inlineValue);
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
        const OptionInfo& option = optionForValues(*named, values);
        const auto index = static_cast<std::size_t>(option.id);
        if (seen[index]) {
            parsed.error = joined({displayName(option), " is given more than once"});
            return parsed;
        }
        seen[index] = true;
        parsed.error = storeOptionValues(option, values, parsed.commandLine);
        if (!parsed.error.empty() || parsed.commandLine.mode == Mode::kHelp ||
            parsed.commandLine.mode == Mode::kVersion) {
            return parsed;
        }
    }
    parsed.error = combinationError(seen);
    if (parsed.commandLine.mode == Mode::kSurvey && parsed.commandLine.recordFormat) {
        parsed.commandLine.mode = Mode::kSummary;
    }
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
        left += option.shortName.empty() ? "    " : joined({option.shortName, ", "});
        left += option.longName;
        if (!option.valueNames.empty()) {
            left += joined({" ", option.valueNames});
        }
        appendWrapped(text, std::move(left), option.help);
        if (!option.example.empty()) {
            // Never wrapped, so that the command can be copied whole.
            text += joined({std::string(kHelpColumn, ' '), "Example: ", option.example, "\n"});
        }
    }
    text +=
        "\n"
        "Exit status:\n"
        "  0  done as asked; the run without options also when a report file could not be\n"
        "     written (the console says so)\n"
        "  1  done in part: a report file, the chart or the map could not be written, a batch\n"
        "     line was skipped, or standard output could not be written\n"
        "  2  the command line, or a file it names, cannot be used; nothing was written\n"
        "\n"
        "Examples:\n"
        "  These and the examples above run in a folder that holds the example designs in "
        "designs/:\n"
        "  the source tree, or a copy of share/doc/habcalc where habcalc is installed.\n"
        "    mkdir -p wide && habcalc -i designs/wide.txt -o wide --svg wide/chart.svg --no-pause\n"
        "    habcalc -i designs/wide.txt --temp immune --summary --baseline designs/wide.txt\n"
        "    habcalc -i designs/narrow.txt --planet 44 52 58 --base 38 52 58\n"
        "    habcalc --batch designs/batch.txt > summary.csv\n";
    return text;
}

}  // namespace habcalc

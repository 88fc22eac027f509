/*
 * Defines what every command line option is and how its values are turned into settings: one table
 * of rows holds each option's names, help, example, completion and store function. A store
 * function gets the row, its values and the CommandLine, writes what it read there and returns an
 * empty string, or returns the message to show. The long names --grav, --temp and --rad stand in
 * two rows each, a range and a map slice, so optionForValues has to pick the row from the value
 * before its store function is called. Two further tables say which options exclude or need each
 * other, and a compile-time check ties their names to the rows.
 */
#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "cli/exploration_arguments.h"
#include "render/option_values.h"
#include "render/text_join.h"
#include "survey/grid.h"

namespace habcalc {
namespace {

// An empty value shows as '' in a message, so the user can see that something was read and that it
// was empty.
std::string quoted(std::string_view text) {
    return joined({"'", text, "'"});
}

// Whole-token integers only: "7x", "+7" and "" are not values.
std::optional<std::int16_t> planetCoordinate(std::string_view text) {
    // A number too large for 16 bits, such as 70000, makes from_chars report an error, so it is
    // refused and never wraps into the range.
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success: for "7x" it
    // yields 7 with the end at the x. Only the comparison of the end with the end of the text
    // refuses that.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value > kScaleMax) {
        return std::nullopt;
    }
    return value;
}

// Fills the point in the order of the values, Grav, Temp, Rad, and stops at the first one that is
// no coordinate. Values must hold at least as many entries as the point. After an error the point
// may be half filled: with "10 x 30" the first coordinate is already 10, so the caller must not
// use it once a message comes back.
std::string parsePlanetPoint(const OptionRow& option, std::span<const std::string_view> values,
                             PlanetPoint& point) {
    for (std::size_t i = 0; i < point.size(); ++i) {
        const std::optional<std::int16_t> coordinate = planetCoordinate(values[i]);
        if (!coordinate) {
            // Only the value that failed is quoted, so with three values the user sees which one
            // to correct.
            return joined({option.longName, " takes three whole numbers from 0 to 100 (",
                           option.valueNames, "), not ", quoted(values[i])});
        }
        point[i] = *coordinate;
    }
    return {};
}

// The words match exactly, so "CSV" is refused, and on an error the format keeps what it held. The
// text form cannot be chosen here: only storeSummary sets RecordFormat::kText.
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

// Tells the two forms of --baseline apart by the first character: a leading "-" means design
// options in one argument, such as "--grav 20:80", and anything else is a file name. A file whose
// name begins with "-" therefore has to be written with a path in front, as in "./-wide.txt".
// Whether the file exists is not looked at here.
std::string readBaseline(std::string_view value, std::optional<BaselineArgument>& baseline) {
    // Starting afresh means a second --baseline replaces the first completely; without it a file
    // from one and a design from the other could stand side by side. After a parse error the
    // baseline is present but holds neither, so the message has to be heeded.
    baseline.emplace();
    if (!value.starts_with('-')) {
        baseline->file = value;
        return {};
    }
    ParsedDesignText parsed = parseDesignText(value);
    if (!parsed.error.empty()) {
        // The parser's own message speaks of the inner options, so the prefix tells the user that
        // they stood in the baseline's argument and not on the command line itself.
        return joined({"--baseline: ", parsed.error});
    }
    baseline->design = std::move(parsed.overrides);
    return {};
}

// The lowest top of the chart's scale: a hundredth of a percent, whose axis labels need four
// decimals. Below it the bars would all be cut off and the labels grow with the exponent.
constexpr double kLowestYMaxPercent = 0.01;

// Reads a decimal number without regard to the locale: "2.5" and "1e2" are taken, while "2,5" and
// "5%" are refused because characters are left over. Both limits are allowed, and yMax is written
// only once the value has passed.
std::string readYMax(std::string_view value, std::optional<double>& yMax) {
    double percent = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    // The lower limit is tested as "not at least" because from_chars also reads "nan", for which
    // every ordering comparison is false: a plain "less than" would let it through. An infinity is
    // refused by the upper limit.
    if (error != std::errc{} || end != value.data() + value.size() ||
        !(percent >= kLowestYMaxPercent) || percent > kScaleMax) {
        return joined({"--y-max takes a percentage from 0.01 to 100, not ", quoted(value)});
    }
    yMax = percent;
    return {};
}

// The value of --grav G, --temp T or --rad R: the slice of the maps.
std::string readMapSlice(const OptionRow& option, std::string_view value, MapSlice& slice) {
    // The limits are those of the grid, 1 to 99, not the 0 to 100 of a planet's values: a slice at
    // 0 or 100 would hold no planets of the survey.
    std::int16_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc{} || end != value.data() + value.size() || number < kGridFirst ||
        number > kGridLast) {
        // The long name alone also belongs to the range option, so displayName is used: the
        // message begins with "--grav G", not just "--grav".
        return joined(
            {displayName(option), " takes a whole number from 1 to 99, not ", quoted(value)});
    }
    // The position of the name in kBoundsOptionNames is cast straight to a Dimension, so that
    // array and the enumeration must keep the same order. A row whose long name is not in the
    // array would give a position past its end, so only the --grav, --temp and --rad rows may lead
    // here.
    const auto fixed = static_cast<Dimension>(
        std::find(kBoundsOptionNames.begin(), kBoundsOptionNames.end(), option.longName) -
        kBoundsOptionNames.begin());
    slice = {fixed, number};
    return {};
}

// The store functions, one per row: each takes the row, its values and the command line.
using Values = std::span<const std::string_view>;

// The mode is a single field that several store functions set, and most of them overwrite it
// without looking. Where two such options are both stored, the later one decides, except as
// storeBest arranges with --frontier.
std::string storeHelp(const OptionRow&, Values, CommandLine& commandLine) {
    commandLine.mode = Mode::kHelp;
    return {};
}

std::string storeVersion(const OptionRow&, Values, CommandLine& commandLine) {
    commandLine.mode = Mode::kVersion;
    return {};
}

// The flag records that a file was asked for, which the name alone cannot show: "-i input.txt"
// names the same file that is read without the option.
std::string storeInput(const OptionRow&, Values values, CommandLine& commandLine) {
    commandLine.inputFile = values[0];
    commandLine.inputFileGiven = true;
    return {};
}

std::string storeOutputDir(const OptionRow&, Values values, CommandLine& commandLine) {
    commandLine.outputDirectory = values[0];
    return {};
}

std::string storeNoPause(const OptionRow&, Values, CommandLine& commandLine) {
    commandLine.pause = false;
    return {};
}

// A template, so that each dimension has a store function with an address of its own: the
// signature has no room for the dimension, and optionForValues recognises the range rows by
// comparing these addresses. All three write into the one design, each for its own dimension.
template <Dimension dimension>
std::string storeBounds(const OptionRow&, Values values, CommandLine& commandLine) {
    return readBoundsArgument(dimension, values[0], commandLine.design);
}

// Writes into the same design as the range options, so --grav and --terra add up to one set of
// changes.
std::string storeTerra(const OptionRow&, Values values, CommandLine& commandLine) {
    return readAmountsArgument(values[0], commandLine.design);
}

// Only sets a flag and leaves the design alone, so the order does not matter: "--rad immune
// --defaults" leaves the same settings as "--defaults --rad immune".
std::string storeDefaults(const OptionRow&, Values, CommandLine& commandLine) {
    commandLine.fromDefaults = true;
    return {};
}

// Shares its field with --format, so one would silently replace the other if both were stored; the
// conflict table lists the pair for that reason.
std::string storeSummary(const OptionRow&, Values, CommandLine& commandLine) {
    commandLine.recordFormat = RecordFormat::kText;
    return {};
}

std::string storeFormat(const OptionRow&, Values values, CommandLine& commandLine) {
    return readRecordFormat(values[0], commandLine.recordFormat);
}

std::string storeBaseline(const OptionRow&, Values values, CommandLine& commandLine) {
    return readBaseline(values[0], commandLine.baseline);
}

// The row is passed on because the message for a bad value is built from its long name and value
// names, which lets --base use the same reader.
std::string storePlanet(const OptionRow& option, Values values, CommandLine& commandLine) {
    commandLine.mode = Mode::kPlanet;
    return parsePlanetPoint(option, values, commandLine.planet);
}

std::string storeBase(const OptionRow& option, Values values, CommandLine& commandLine) {
    // The point has to exist before it can be filled through the reference. It therefore also
    // exists after a bad value, and its presence alone does not mean that the base was read.
    commandLine.base.emplace();
    return parsePlanetPoint(option, values, *commandLine.base);
}

std::string storeBatch(const OptionRow&, Values values, CommandLine& commandLine) {
    commandLine.mode = Mode::kBatch;
    commandLine.batchFile = values[0];
    return {};
}

// At most this many threads: more than any machine's cores the program is meant for, and few
// enough that a typo cannot ask for millions.
constexpr unsigned kMostJobs = 256;

// Reading into an unsigned number makes from_chars refuse a minus sign, so "-1" is an error and
// not a huge count. "0" and "257" are read as numbers and then fail the range. The jobs keep their
// earlier value on any error.
std::string storeJobs(const OptionRow&, Values values, CommandLine& commandLine) {
    const std::string_view value = values[0];
    unsigned jobs = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
    if (error != std::errc{} || end != value.data() + value.size() || jobs < 1 ||
        jobs > kMostJobs) {
        return joined({"--jobs takes a whole number from 1 to ", std::to_string(kMostJobs),
                       ", not ", quoted(value)});
    }
    commandLine.jobs = jobs;
    return {};
}

// "K/N": part K (1..N) of N, N at most kMostParts.
constexpr unsigned kMostParts = 65535;

std::string storePart(const OptionRow&, Values values, CommandLine& commandLine) {
    const std::string_view value = values[0];
    const std::size_t slash = value.find('/');
    // Reads one side of the slash and insists that all of it is used. For "1/2/3" the split is at
    // the first slash, so the right side is "2/3", which stops at its slash and is refused.
    const auto whole = [](std::string_view text, unsigned& number) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc{} && end == text.data() + text.size() && !text.starts_with('+');
    };
    unsigned index = 0;
    unsigned count = 0;
    // The order of these tests matters: the missing slash is ruled out before the position is used
    // to cut the text, and both numbers are read before they are compared. An empty side, as in
    // "/4" or "1/", fails as no number, "1/0" fails on the count and "3/2" because the part is
    // beyond it.
    if (slash == std::string_view::npos || !whole(value.substr(0, slash), index) ||
        !whole(value.substr(slash + 1), count) || count < 1 || count > kMostParts || index < 1 ||
        index > count) {
        return joined({"--part takes K/N, two whole numbers with 1 <= K <= N <= ",
                       std::to_string(kMostParts), ", not ", quoted(value)});
    }
    // The part counts from 1 on the command line and from 0 in the CommandLine: "1/2" is stored as
    // {0, 2} and "2/2" as {1, 2}, so the stored index is always below the count.
    commandLine.part = {index - 1, count};
    return {};
}

// Only the path is kept, and nothing is opened or created while options are read, so a later bad
// option leaves no stray chart behind. The other options that name an output file do the same.
std::string storeSvg(const OptionRow&, Values values, CommandLine& commandLine) {
    commandLine.svgFile = std::filesystem::path(values[0]);
    return {};
}

std::string storeYMax(const OptionRow&, Values values, CommandLine& commandLine) {
    return readYMax(values[0], commandLine.chartYMaxPercent);
}

std::string storeMap(const OptionRow&, Values values, CommandLine& commandLine) {
    commandLine.mapFile = std::filesystem::path(values[0]);
    return {};
}

// The three slice options share one field, because a map has one fixed dimension. A second one
// would replace the first, which is why the conflict table lists each pair of them.
std::string storeMapSlice(const OptionRow& option, Values values, CommandLine& commandLine) {
    return readMapSlice(option, values[0], commandLine.mapSlice);
}

std::string storeDifferenceMap(const OptionRow&, Values values, CommandLine& commandLine) {
    commandLine.differenceMapFile = std::filesystem::path(values[0]);
    return {};
}

std::string storeSensitivity(const OptionRow& option, Values values, CommandLine& commandLine) {
    commandLine.mode = Mode::kSensitivity;
    // The figure is optional, so the option may come with no value at all, and values[0] must not
    // be touched before this test.
    if (values.empty()) {
        return {};
    }
    // The figure is read into a local optional because the field in the CommandLine is a plain
    // value with a default: value_or keeps that default when no figure comes back.
    std::optional<SummaryFigure> figure;
    std::string error = readFigureArgument(option.longName, values[0], figure);
    commandLine.sensitivityFigure = figure.value_or(commandLine.sensitivityFigure);
    return error;
}

std::string storeSweep(const OptionRow&, Values values, CommandLine& commandLine) {
    commandLine.mode = Mode::kSweep;
    return readSweepArgument(values[0], commandLine.sweep);
}

// Here the figure goes straight into the command line's own optional, since no sort at all is a
// meaningful state, unlike for --sensitivity and --best, which always have a figure.
std::string storeSort(const OptionRow& option, Values values, CommandLine& commandLine) {
    return readFigureArgument(option.longName, values[0], commandLine.sortFigure);
}

std::string storeBest(const OptionRow& option, Values values, CommandLine& commandLine) {
    // --best may accompany --frontier, where it only names the figure. Keeping the frontier mode
    // makes both orders agree: "--frontier 160:180 --best average" stays a frontier here, and with
    // "--best" first storeFrontier overwrites the search. Setting the mode unconditionally would
    // make the first order run a plain search.
    if (commandLine.mode != Mode::kFrontier) {
        commandLine.mode = Mode::kSearch;
    }
    if (values.empty()) {
        return {};
    }
    // As for --sensitivity, the default figure survives when the value yields none. The figure is
    // stored in the same field for a search and a frontier.
    std::optional<SummaryFigure> figure;
    std::string error = readFigureArgument(option.longName, values[0], figure);
    commandLine.bestFigure = figure.value_or(commandLine.bestFigure);
    return error;
}

std::string storeBudget(const OptionRow& option, Values values, CommandLine& commandLine) {
    return readPointsArgument(option.longName, values[0], commandLine.budget);
}

// Sets the mode without a test, which is the other half of the rule in storeBest: a frontier wins
// over a search wherever it stands. Only the budget range is read here; the figure comes from
// --best or its default.
std::string storeFrontier(const OptionRow& option, Values values, CommandLine& commandLine) {
    commandLine.mode = Mode::kFrontier;
    return readBudgetRangeArgument(option.longName, values[0], commandLine.frontier);
}

std::string storeCosts(const OptionRow&, Values values, CommandLine& commandLine) {
    commandLine.costsFile = std::filesystem::path(values[0]);
    return {};
}

std::string storeWriteDesign(const OptionRow&, Values values, CommandLine& commandLine) {
    commandLine.designFile = std::filesystem::path(values[0]);
    return {};
}

using enum OptionGroup;
using enum ValueCompletion;

// The entries of a row follow the member order of OptionRow, ending with the completion kind, its
// blank-separated words and the store function. Value names in brackets mark an optional value,
// and the store function of such a row must cope with an empty span. Giving a second row an
// existing long name changes how both are named: displayName then adds the value names, and the
// conflict and need tables must spell them that way. The table is constexpr so that those names
// can be checked while compiling.
constexpr OptionRow kOptions[] = {
    {"-h", "--help", "", 0, "Show this help and exit.", "", kGeneral, kNothing, "", storeHelp},
    {"", "--version", "", 0, "Show the version and exit.", "", kGeneral, kNothing, "",
     storeVersion},
    {"-i", "--input", "FILE", 1,
     "Read the profile from FILE instead of input.txt (\"-\": standard input).", "", kGeneral,
     kFile, "", storeInput},
    {"-o", "--output-dir", "DIR", 1, "Write output.csv and output.txt into DIR, which must exist.",
     "", kGeneral, kDirectory, "", storeOutputDir},
    {"", "--no-pause", "", 0, "Do not wait for a key at the end.", "", kGeneral, kNothing, "",
     storeNoPause},
    {"", "--grav", "LOW:HIGH|immune", 1,
     "The design's Grav range, read as in input.txt: bounds in either order, capped at 100; a "
     "negative bound or immune makes Grav immune. Design options (--grav, --temp, --rad, --terra) "
     "change the design the run reads for their dimension: the -i file, or input.txt when there "
     "is one; without it, or with --defaults, they go over the defaults (30:70 three times, "
     "amounts 0).",
     "habcalc --grav 20:80 --summary", kDesign, kWords, "immune", storeBounds<Dimension::kGrav>},
    {"", "--temp", "LOW:HIGH|immune", 1, "The design's Temp range, as --grav.",
     "habcalc --temp immune --summary", kDesign, kWords, "immune", storeBounds<Dimension::kTemp>},
    {"", "--rad", "LOW:HIGH|immune", 1,
     "The design's Rad range, as --grav. (A single number after --rad is the Rad value of --map.)",
     "habcalc -i designs/wide.txt --rad 40:60 --summary", kDesign, kWords, "immune",
     storeBounds<Dimension::kRad>},
    {"", "--terra", "G,T,R", 1,
     "The design's terraforming amounts for Grav, Temp and Rad; a negative amount or off switches "
     "terraforming off for its dimension.",
     "habcalc --terra 5,0,off --summary", kDesign, kNothing, "", storeTerra},
    {"", "--defaults", "", 0,
     "Start the design from the defaults, not from input.txt, whatever the working directory "
     "holds (for scripts).",
     "habcalc --defaults --rad immune --summary", kDesign, kNothing, "", storeDefaults},
    {"", "--summary", "", 0,
     "Print one line with the design and its figures: habitable (the habitable share), average "
     "and average habitable (over the habitable planets alone), the five bands (marginal to "
     "purrfect) and the ten tenths (tenth 1 (0% to 10%) to tenth 10 (90% to 100%)). No report "
     "files, no pause.",
     "habcalc -i designs/narrow.txt --summary", kResults, kNothing, "", storeSummary},
    {"", "--format", "csv|json", 1,
     "Print the figures for scripts, with the columns of --batch: CSV (a header and one row) or "
     "JSON (an array with one object). No report files, no pause. With --batch: all of its "
     "records in that form.",
     "habcalc --grav 20:80 --format json", kResults, kWords, "csv json", storeFormat},
    {"", "--baseline", "FILE|DESIGN", 1,
     "Compare with a baseline design: a profile file, or design options in one argument. Adds the "
     "baseline's figures and the differences (design minus baseline) to the records of "
     "--summary, --format, --batch and --sweep, and draws the baseline in the --svg bar chart; "
     "--difference-map maps the planets gained and lost against it.",
     "habcalc --grav 20:80 --summary --baseline designs/wide.txt", kResults, kFile, "",
     storeBaseline},
    {"", "--sensitivity", "[FIGURE]", 1,
     "Print what one step of each of the nine numbers is worth: the change in FIGURE (a word of "
     "--summary's line, such as habitable, average habitable or good, or a figure column of "
     "--batch, such as tenth_10; default habitable) when the number moves by -5, -1, +1 and +5, "
     "when a dimension is made immune, when an amount's terraforming is switched off or on, and "
     "when a range is widened, narrowed or shifted by one on both sides (and, where terraforming "
     "makes a step of one of a bound only move the range, by a step of two), then the five small "
     "changes worth most and the five narrowing ones that cost least; with --costs, what each "
     "costs and its worth per point. With --format: one record per changed design, with the "
     "columns of --batch and the number changed, the step and the change. With --svg, a bar "
     "chart of the changes instead of the distribution's. No report files, no pause.",
     "habcalc -i designs/narrow.txt --sensitivity", kResults, kFigures, "", storeSensitivity},
    {"", "--sweep", "NAME=FROM:TO[:STEP]", 1,
     "Survey the design once for each value of one of its nine numbers: NAME, a column of --batch "
     "(grav_bound_1 to rad_terraform), from FROM to TO in steps of STEP (default 1); a bound "
     "takes 0 to 100, an amount 0 to 32767. Writes one record per value with the columns of "
     "--batch (CSV, or as --format or --summary say); with --svg, a line chart of the habitable "
     "share and the averages against the number instead of the bar chart. No report files, no "
     "pause.",
     "habcalc -i designs/narrow.txt --sweep grav_bound_2=50:80:5 --summary", kResults, kNumbers, "",
     storeSweep},
    {"", kBestOption, "[FIGURE]", 1,
     "Search for the design that makes FIGURE (a figure column of --batch; default "
     "habitable_percent) largest within the budget, among every design the costs sell and "
     "allow, and print it with its cost and figures, as a batch line, and with the cheaper "
     "designs that come closest, the figure in as many decimals as tell them apart. The answer is "
     "proved best for habitable_percent, average, purrfect_percent and tenth_1 to tenth_10, and "
     "said to be the best found for the others; a line under it says what that means, and when "
     "every design within the budget gives the figure alike or it rests on few planets. With "
     "-i or design options, the design is compared with yours. With --format: one record per "
     "design, with the columns of --batch, the cost and whether it is proved. No report files, "
     "no pause.",
     "habcalc --costs designs/narrow-temp-costs.txt --best", kSearch, kFigures, "", storeBest},
    {"", kBudgetOption, "POINTS", 1,
     "With --best: the budget in points (at most two decimals), in place of the costs file's "
     "budget line.",
     "habcalc --best average --budget 120", kSearch, kNothing, "", storeBudget},
    {"", "--costs", "FILE", 1,
     "With --best, --frontier or --sensitivity: what each part of a design costs, and which "
     "designs are allowed, read from FILE (\"-\": standard input) as the statements under "
     "Costs file say. Without it, the default costs of designs/costs.txt. With --sensitivity: "
     "adds the worth of each change per point of its cost.",
     "habcalc --costs designs/narrow-temp-costs.txt --best --budget 170", kSearch, kFile, "",
     storeCosts},
    {"", kFrontierOption, "FROM:TO", 1,
     "Print the best design for each budget from FROM to TO points, cheapest first: its cost, "
     "its figure (habitable_percent, or the figure of --best, in as many decimals as tell the "
     "rows apart) and its numbers; with --format, one record per design; with --svg, a chart of "
     "the figure against the cost, each point named by its design. Proved best; only for the "
     "figures --best proves. No report files, no pause.",
     "habcalc --costs designs/narrow-temp-costs.txt --frontier 160:180", kSearch, kNothing, "",
     storeFrontier},
    {"", "--write-design", "FILE", 1,
     "With --best: also write the best design to FILE as an input file (four lines: Grav, Temp, "
     "Rad and Terra), which -i reads back as that design.",
     "habcalc --costs designs/narrow-temp-costs.txt --best --write-design best.txt", kSearch, kFile,
     "", storeWriteDesign},
    {"", "--planet", "G T R", 3,
     "Score one planet (each value 0..100) against the profile and explain its value. "
     "No survey, no report files, no pause.",
     "", kPlanetAndBatch, kNothing, "", storePlanet},
    {"", "--base", "G T R", 3,
     "With --planet: the planet's base values before terraforming (default: the current ones).", "",
     kPlanetAndBatch, kNothing, "", storeBase},
    {"", "--batch", "FILE", 1,
     "Survey each profile of FILE (one per line, nine numbers as in input.txt; text after # names "
     "the line's design, and a line '# name: TEXT' names the next one; blank lines and lines "
     "starting with # hold no profile) and write one CSV row per profile to standard output "
     "(\"-\": read standard input).",
     "habcalc --batch designs/batch.txt --format json", kPlanetAndBatch, kFile, "", storeBatch},
    {"-j", "--jobs", "N", 1,
     "With --batch, --best or --frontier: work with N threads at once (default: one per "
     "processor core); the rows, designs and messages are the same, in the same order, as with "
     "one.",
     "habcalc --batch designs/batch.txt --jobs 2", kPlanetAndBatch, kNothing, "", storeJobs},
    {"", "--part", "K/N", 1,
     "With --batch: say only part K of N, every Nth line with a row or a message, the first in "
     "part 1, for splitting a batch across machines; each row keeps its line number, so the rows "
     "of all parts sorted by line are the rows of the whole batch.",
     "habcalc --batch designs/batch.txt --part 1/2", kPlanetAndBatch, kNothing, "", storePart},
    {"", "--sort", "FIGURE", 1,
     "With --batch or --sweep: write the records best first by FIGURE (a word of --summary's "
     "line or a figure column of --batch, as for --sensitivity): the largest value first, equal "
     "values in their order, a figure that is not a number last. The records are held until the "
     "last one.",
     "habcalc --batch designs/named.txt --sort 'average habitable' --summary", kPlanetAndBatch,
     kFigures, "", storeSort},
    {"", "--svg", "FILE", 1,
     "Also write the distribution as an SVG bar chart to FILE; with --baseline, both designs; "
     "with --best, the best design's. With --sweep, --sensitivity or --frontier, their own chart "
     "instead.",
     "habcalc --grav 20:80 --summary --svg chart.svg", kPictures, kSvgFile, "", storeSvg},
    {"", "--y-max", "PERCENT", 1,
     "With --svg: the top of the chart's scale in percent (0.01 to 100), so that charts "
     "of several designs can be laid side by side.",
     "habcalc --temp immune --summary --svg immune.svg --y-max 5", kPictures, kNothing, "",
     storeYMax},
    {"", "--map", "FILE", 1,
     "Also write a map of the planet values on a slice of the grid to FILE (SVG): Grav x Temp at "
     "Rad 50, or the slice that --grav G, --temp T or --rad R names.",
     "habcalc --grav 20:80 --summary --map map.svg", kPictures, kSvgFile, "", storeMap},
    {"", "--difference-map", "FILE", 1,
     "With --baseline: also write a map of the planets the design gains and loses against the "
     "baseline (and those it scores better or worse, with their counts) to FILE (SVG), on the "
     "slice that --map shows.",
     "habcalc -i designs/wide.txt --summary --baseline designs/narrow.txt --difference-map "
     "changes.svg",
     kPictures, kSvgFile, "", storeDifferenceMap},
    {"", "--grav", "G", 1,
     "With --map or --difference-map: draw the planets at Grav G (1 to 99), Temp across and Rad "
     "upward, instead of the Grav x Temp slice.",
     "habcalc -i designs/narrow.txt --summary --map map.svg --grav 45", kPictures, kNothing, "",
     storeMapSlice},
    {"", "--temp", "T", 1,
     "With --map or --difference-map: draw the planets at Temp T (1 to 99), Grav across and Rad "
     "upward, instead of the Grav x Temp slice.",
     "habcalc -i designs/narrow.txt --summary --map map.svg --temp 50", kPictures, kNothing, "",
     storeMapSlice},
    {"", "--rad", "R", 1,
     "With --map or --difference-map: the Rad value of the planets on the map, 1 to 99 (default "
     "50).",
     "habcalc -i designs/narrow.txt --summary --map map.svg --rad 30", kPictures, kNothing, "",
     storeMapSlice},
};

// An optional "-" and digits: a single number, as opposed to a range or a word.
bool isWholeNumberText(std::string_view text) {
    // Only one leading "-" is taken off. "45" and "-5" count as numbers, while "20:80", "immune"
    // and "+5" do not.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // The test for emptiness is needed because all_of is true for no characters: without it "" and
    // a lone "-" would pass as numbers and be sent to the map slice.
    return !digits.empty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `name` is how displayName names `row`: its long name alone where no other row has it.
constexpr bool namedAs(const OptionRow& row, std::string_view name) {
    // Most rows fail here, which keeps the check of the tables within a compiler's constant steps.
    if (!name.starts_with(row.longName)) {
        return false;
    }
    // Counts the rows with this long name, the row itself included, so the result is at least 1; 1
    // means that the name is unambiguous.
    std::size_t sharing = 0;
    for (const OptionRow& other : kOptions) {
        sharing += other.longName == row.longName ? std::size_t{1} : std::size_t{0};
    }
    if (sharing == 1) {
        // The prefix test above is not enough: "--baseline" also starts with "--base", and only
        // this comparison keeps the two apart.
        return name == row.longName;
    }
    // The size is compared first, which makes the index of the blank valid. For the row "--grav"
    // with "G" the name must have 6 + 1 + 1 = 8 characters, so "--grav G" fits, while "--grav"
    // alone, which could mean either row, fits neither.
    return name.size() == row.longName.size() + 1 + row.valueNames.size() &&
           name.starts_with(row.longName) && name[row.longName.size()] == ' ' &&
           name.ends_with(row.valueNames);
}

// Only the form displayName gives counts as a name: "--svg" and "--rad R" do, but "--rad" does
// not, and neither do short names such as "-i".
constexpr bool isOption(std::string_view name) {
    for (const OptionRow& row : kOptions) {
        if (namedAs(row, name)) {
            return true;
        }
    }
    return false;
}

// Pairs of options that do not go together: --planet and --batch run no survey of the profile
// file, so the survey's outputs, the profile file (for --batch) and the design options mean
// nothing to them; a one-line result writes no report files.
constexpr OptionConflict kConflicts[] = {
    {"--planet", "--batch"},
    {"--planet", "--output-dir"},
    {"--planet", "--svg"},
    {"--planet", "--summary"},
    {"--planet", "--format"},
    {"--planet", "--baseline"},
    {"--planet", "--map"},
    {"--batch", "--input"},
    {"--batch", "--defaults"},
    {"--defaults", "--input"},
    {"--batch", "--output-dir"},
    {"--batch", "--svg"},
    {"--batch", "--map"},
    {"--batch", "--grav LOW:HIGH|immune"},
    {"--batch", "--temp LOW:HIGH|immune"},
    {"--batch", "--rad LOW:HIGH|immune"},
    {"--batch", "--terra"},
    {"--summary", "--format"},
    {"--summary", "--output-dir"},
    {"--format", "--output-dir"},
    // The sensitivity and the sweep look around the design of the command line: they write no
    // report files, and the sensitivity is its own baseline.
    {"--sensitivity", "--planet"},
    {"--sensitivity", "--batch"},
    {"--sensitivity", "--sweep"},
    {"--sensitivity", "--summary"},
    {"--sensitivity", "--baseline"},
    {"--sensitivity", "--output-dir"},
    // The steps' chart scales to its longest bar.
    {"--sensitivity", "--y-max"},
    {"--sweep", "--planet"},
    {"--sweep", "--batch"},
    {"--sweep", "--output-dir"},
    {"--sweep", "--map"},
    {"--sweep", "--difference-map"},
    {"--planet", "--difference-map"},
    {"--batch", "--difference-map"},
    // A map shows one slice.
    // The search looks for a design of its own, within the costs: it compares it with the design
    // of the command line, and writes no report files.
    {"--best", "--planet"},
    {"--best", "--batch"},
    {"--best", "--sensitivity"},
    {"--best", "--sweep"},
    {"--best", "--summary"},
    {"--best", "--baseline"},
    {"--best", "--output-dir"},
    {"--frontier", "--planet"},
    {"--frontier", "--batch"},
    {"--frontier", "--sensitivity"},
    {"--frontier", "--sweep"},
    {"--frontier", "--summary"},
    {"--frontier", "--baseline"},
    {"--frontier", "--output-dir"},
    {"--frontier", "--budget"},
    {"--frontier", "--write-design"},
    {"--frontier", "--map"},
    {"--frontier", "--difference-map"},
    {"--grav G", "--temp T"},
    {"--grav G", "--rad R"},
    {"--temp T", "--rad R"},
};

// Options that mean something only beside another one, or one of others.
constexpr OptionNeed kNeeds[] = {
    {"--jobs", "--batch --best --frontier"},
    {"--budget", "--best"},
    {"--write-design", "--best"},
    {"--costs", "--best --frontier --sensitivity"},
    {"--part", "--batch"},
    {"--base", "--planet"},
    {"--y-max", "--svg"},
    {"--difference-map", "--baseline"},
    {"--sort", "--batch --sweep"},
    {"--grav G", "--map --difference-map"},
    {"--temp T", "--map --difference-map"},
    {"--rad R", "--map --difference-map"},
    // What --baseline adds to: the records, the chart and the difference map.
    {"--baseline", "--summary --format --batch --sweep --svg --difference-map"},
};

// Goes through both tables and fails at the first name that no row answers to. It uses only
// constexpr functions, so that it can run in the static_assert below.
constexpr bool tablesNameOptions() {
    for (const OptionConflict& conflict : kConflicts) {
        if (!isOption(conflict.first) || !isOption(conflict.second)) {
            return false;
        }
    }
    for (const OptionNeed& need : kNeeds) {
        if (!isOption(need.option)) {
            return false;
        }
        // Cuts the list at its blanks. In "--map --difference-map" the first blank is at 5, so
        // "--map" is checked and 6 characters go; the rest has no blank, and min turns npos into
        // its length, 16. A name with a blank of its own, such as "--grav G", cannot stand in this
        // list: it would be cut into "--grav" and "G", and neither names an option.
        for (std::string_view names = need.needs; !names.empty();) {
            const std::size_t blank = std::min(names.find(' '), names.size());
            if (!isOption(names.substr(0, blank))) {
                return false;
            }
            // After the last name there is no blank to skip, and min keeps remove_prefix from
            // being asked for more than is left, which would be undefined. The view then becomes
            // empty and ends the loop.
            names.remove_prefix(std::min(blank + 1, names.size()));
        }
    }
    return true;
}
// Renaming an option, changing the value names of a shared one or adding a second row with an
// existing name stops the build here until the tables follow. Otherwise a rule could go on naming
// an option that no longer exists.
static_assert(tablesNameOptions(), "the tables of which options go together name options");

}  // namespace

// The span looks into a table with static storage, so it and references to its rows stay valid for
// the whole run. The order is that of the table.
std::span<const OptionRow> optionRows() {
    return kOptions;
}

// Gives the name used in messages and in the conflict and need tables: "--svg" for a long name of
// its own, "--grav G" or "--grav LOW:HIGH|immune" for a shared one. namedAs applies the same rule
// while compiling, so a change to the form must be made in both.
std::string displayName(const OptionRow& option) {
    const bool shared =
        std::count_if(std::begin(kOptions), std::end(kOptions),
                      [&](const auto& other) { return other.longName == option.longName; }) > 1;
    return shared ? joined({option.longName, " ", option.valueNames})
                  : std::string(option.longName);
}

// Settles which of two rows with one long name is meant, once the values are known: "--grav 20:80"
// and "--grav immune" keep the range row, "--grav 45" goes to the map slice. Any other row comes
// back unchanged, a map slice row included. The row returned, not the one passed in, is the one
// whose store function fits the values.
const OptionRow& optionForValues(const OptionRow& option,
                                 std::span<const std::string_view> values) {
    // The range rows are recognised by their store functions, not their names, because the map
    // slice rows have the same names. This test also comes before values[0] is read, since options
    // without values pass through here too; a range row must come with at least one value.
    if (option.store != storeBounds<Dimension::kGrav> &&
        option.store != storeBounds<Dimension::kTemp> &&
        option.store != storeBounds<Dimension::kRad>) {
        return option;
    }
    // A negative single number counts as well, so "--grav -5" goes to the map slice and is refused
    // there with the message about 1 to 99; it is not taken as a bound that means immune.
    if (!isWholeNumberText(values[0])) {
        return option;
    }
    // The result is dereferenced without a test, so each long name with a range row must also have
    // a row that stores with storeMapSlice. Removing one of those rows, or giving it another store
    // function, would break this lookup.
    return *std::find_if(std::begin(kOptions), std::end(kOptions), [&option](const OptionRow& row) {
        return row.longName == option.longName && row.store == storeMapSlice;
    });
}

// The names are in displayName's form, so they have to be compared with that and not with
// longName, which is the same for the range and the map slice of a dimension.
std::span<const OptionConflict> optionConflicts() {
    return kConflicts;
}

// Each entry's needs is one text of names separated by blanks, of which any one is enough: --sort
// goes with --batch or with --sweep. A reader has to split it as tablesNameOptions does.
std::span<const OptionNeed> optionNeeds() {
    return kNeeds;
}

}  // namespace habcalc

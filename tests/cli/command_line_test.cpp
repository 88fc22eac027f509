/*
 * Passes argument lists to parseCommandLine and checks either the fields it fills in or the exact
 * error. The accepted lines show how the mode, the record format, the design, the map slice, the
 * baseline and the sweep follow from the options, largely whatever their order. The refused lines
 * pin the wording, so a changed message or list of names has to be changed here too. An empty
 * error marks success, and the table tests assert it before they read the other fields.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include "render/figures.h"

namespace habcalc {
namespace {

// The vector is gone when this returns, but the characters its views point to belong to the
// caller, string literals in these tests.
ParsedCommandLine parse(std::vector<std::string_view> arguments) {
    return parseCommandLine(arguments);
}

TEST(ParseCommandLine, TakesValuesAfterTheOptionOrAfterAnEqualsSign) {
    const ParsedCommandLine parsed =
        parse({"--input=a b.txt", "-o", "out", "--no-pause", "--svg", "-chart.svg"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.commandLine.inputFile, "a b.txt");
    EXPECT_EQ(parsed.commandLine.outputDirectory, "out");
    EXPECT_FALSE(parsed.commandLine.pause);
    // The dash does not make "-chart.svg" an option, as it stands in the place of --svg's value.
    EXPECT_EQ(parsed.commandLine.svgFile, std::filesystem::path("-chart.svg"));
}

TEST(ParseCommandLine, ReadsThePlanetAndItsBase) {
    const ParsedCommandLine parsed = parse({"--planet", "0", "50", "100", "--base", "7", "8", "9"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.commandLine.mode, Mode::kPlanet);
    EXPECT_EQ(parsed.commandLine.planet, (PlanetPoint{0, 50, 100}));
    EXPECT_EQ(parsed.commandLine.base, (PlanetPoint{7, 8, 9}));
}

TEST(ParseCommandLine, RejectsPlanetValuesThatAreNotWholeNumbersOnTheScale) {
    // The list has both neighbours of the scale, a sign, trailing text, an empty value, an
    // exponent and a number far too large. The bad value is the second of the three, between two
    // good ones.
    for (const char* value : {"-1", "101", "+5", "5x", "", "1e2", "99999"}) {
        const ParsedCommandLine parsed = parse({"--planet", "1", value, "3"});
        EXPECT_NE(parsed.error, "") << "value '" << value << "'";
    }
}

TEST(ParseCommandLine, RejectsEmptyPathsAndMarksAGivenInputFile) {
    // Empty values are tried both as a separate argument and after an equals sign. The first
    // element spells out its type because the type of the list cannot be deduced from bare braces.
    for (const std::vector<std::string_view>& arguments : {std::vector<std::string_view>{"-i", ""},
                                                           {"--input="},
                                                           {"-o", ""},
                                                           {"--output-dir="},
                                                           {"--svg", ""},
                                                           {"--batch", ""}}) {
        EXPECT_NE(parse(arguments).error, "") << arguments[0];
    }
    // The flag tells a run that names its input from one that leaves it at the default. A lone "-"
    // counts as a given value, not as an option.
    EXPECT_FALSE(parse({}).commandLine.inputFileGiven);
    const ParsedCommandLine dash = parse({"-i", "-"});
    EXPECT_EQ(dash.error, "");
    EXPECT_TRUE(dash.commandLine.inputFileGiven);
    EXPECT_EQ(dash.commandLine.inputFile, "-");
}

// "--version --bogus" once succeeded where "--bogus --version" failed.
TEST(ParseCommandLine, LetsUsageErrorsWinOverHelpAndVersionInAnyOrder) {
    // The faults are of different kinds: an unknown option, --planet without its numbers, a value
    // out of range, and --y-max without the --svg it needs. The last shows that the check of
    // options against each other also runs when help is asked for.
    const std::vector<std::vector<std::string_view>> refused{
        {"--help", "--bogus"},     {"--bogus", "--help"},         {"--version", "--planet"},
        {"--planet", "--version"}, {"--version", "--y-max", "0"}, {"--y-max", "5", "--help"},
    };
    for (const std::vector<std::string_view>& arguments : refused) {
        EXPECT_NE(parse(arguments).error, "") << arguments[0] << ' ' << arguments[1];
    }
    // Help and version replace the mode that --summary or --batch would choose. Between the two of
    // them the first given wins, so --version before --help shows the version.
    const struct {
        std::vector<std::string_view> arguments;
        Mode mode;
    } accepted[] = {
        {{"--help", "--no-pause"}, Mode::kHelp},
        {{"--summary", "--version"}, Mode::kVersion},
        {{"--batch", "x", "-h"}, Mode::kHelp},
        {{"--version", "--help"}, Mode::kVersion},
    };
    for (const auto& c : accepted) {
        const ParsedCommandLine parsed = parse(c.arguments);
        EXPECT_EQ(parsed.error, "") << c.arguments[0];
        EXPECT_EQ(parsed.commandLine.mode, c.mode) << c.arguments[0];
    }
}

TEST(ParseCommandLine, TakesADesignThatOverridesTheFileOrStandsAlone) {
    const ParsedCommandLine alone = parse({"--grav", "20:80", "--terra=5,0,off"});
    ASSERT_EQ(alone.error, "");
    EXPECT_EQ(alone.commandLine.mode, Mode::kSurvey);
    EXPECT_FALSE(alone.commandLine.inputFileGiven);
    // The nine numbers are the bounds of Grav, Temp and Rad in pairs, then the three amounts. Here
    // --grav fills the first pair, --terra the last three with off as -1, and the others keep the
    // zeros of the empty input.
    EXPECT_EQ(withOverrides({}, alone.commandLine.design),
              (InputNumbers{20, 80, 0, 0, 0, 0, 5, 0, -1}));
    // The text is put together from the options in one form, with a space where the argument had
    // an equals sign.
    EXPECT_EQ(alone.commandLine.design.text, "--grav 20:80 --terra 5,0,off");

    // A design option and an input file are accepted together, and the file stays marked as given.
    const ParsedCommandLine overriding = parse({"--temp", "immune", "-i", "wide.txt"});
    ASSERT_EQ(overriding.error, "");
    EXPECT_TRUE(overriding.commandLine.inputFileGiven);
    EXPECT_EQ(overriding.commandLine.inputFile, "wide.txt");
}

// "--grav", "--temp" and "--rad" with a single number are the maps' slice, with a range or
// "immune" the design's range.
TEST(ParseCommandLine, TellsTheMapsSliceFromTheDesignsRangeByItsValue) {
    // Without a slice the maps use Rad at 50, also when --rad gives a range. The two uses of an
    // option do not count as a repetition: "--grav 45" sets the slice and "--grav 20:80" the
    // design in the same run. "-5:20" is read as a range despite its leading dash.
    const struct {
        std::vector<std::string_view> arguments;
        MapSlice slice;
        Dimension designDimension;
        // No value means that the design leaves this dimension's bound alone; -1 is what immune
        // sets.
        std::optional<std::int16_t> designLow;
    } rows[] = {
        {{"--map", "m.svg"}, {kRad, 50}, kRad, std::nullopt},
        {{"--map", "m.svg", "--rad", "20"}, {kRad, 20}, kRad, std::nullopt},
        {{"--rad=99", "--map", "m.svg"}, {kRad, 99}, kRad, std::nullopt},
        {{"--rad", "10:90", "--map", "m.svg"}, {kRad, 50}, kRad, 10},
        {{"--rad", "immune", "--map", "m.svg", "--rad", "1"}, {kRad, 1}, kRad, -1},
        {{"--rad", "-5:20"}, {kRad, 50}, kRad, -5},
        {{"--grav", "45", "--map", "m.svg", "--grav", "20:80"}, {kGrav, 45}, kGrav, 20},
        {{"--temp=7", "--temp", "immune", "--map", "m.svg"}, {kTemp, 7}, kTemp, -1},
        {{"--difference-map", "d.svg", "--baseline", "b.txt", "--temp", "99"},
         {kTemp, 99},
         kTemp,
         std::nullopt},
    };
    for (const auto& row : rows) {
        const ParsedCommandLine parsed = parse(row.arguments);
        ASSERT_EQ(parsed.error, "") << row.arguments[1];
        EXPECT_EQ(parsed.commandLine.mapSlice.fixed, row.slice.fixed) << row.arguments[1];
        EXPECT_EQ(parsed.commandLine.mapSlice.value, row.slice.value) << row.arguments[1];
        // The bounds are stored as low and high for one dimension after another, so two steps for
        // each dimension lead to its low bound.
        EXPECT_EQ(parsed.commandLine.design.numbers[kFirstBound + 2 * row.designDimension],
                  row.designLow)
            << row.arguments[1];
    }
}

TEST(ParseCommandLine, ChoosesTheRunByTheResultAskedFor) {
    // --batch decides the mode wherever it stands, and --format or --summary beside it then just
    // choose the form of its records. Without --batch, either of them makes the run a summary.
    const struct {
        std::vector<std::string_view> arguments;
        Mode mode;
        // No value means that no form of record was asked for, which differs from asking for text
        // with --summary.
        std::optional<RecordFormat> format;
    } rows[] = {
        {{"--summary"}, Mode::kSummary, RecordFormat::kText},
        {{"--format", "csv"}, Mode::kSummary, RecordFormat::kCsv},
        {{"--format=json", "--temp", "immune"}, Mode::kSummary, RecordFormat::kJson},
        {{"--batch", "b.txt"}, Mode::kBatch, std::nullopt},
        {{"--format", "json", "--batch", "b.txt"}, Mode::kBatch, RecordFormat::kJson},
        {{"--batch", "b.txt", "--summary"}, Mode::kBatch, RecordFormat::kText},
        {{"--grav", "1:2", "--svg", "c.svg"}, Mode::kSurvey, std::nullopt},
    };
    for (const auto& row : rows) {
        const ParsedCommandLine parsed = parse(row.arguments);
        ASSERT_EQ(parsed.error, "") << row.arguments[0];
        EXPECT_EQ(parsed.commandLine.mode, row.mode) << row.arguments[0];
        EXPECT_EQ(parsed.commandLine.recordFormat, row.format) << row.arguments[0];
    }
}

// --sensitivity takes the next argument as its figure only when it is no option.
TEST(ParseCommandLine, TakesTheSensitivitysFigureOnlyWhenOneFollows) {
    const struct {
        std::vector<std::string_view> arguments;
        // The column name of the figure expected, also where the argument gives it in words.
        std::string_view figure;
        // A format given here must survive whether it comes before or after --sensitivity; in
        // "--sensitivity --format csv" the word --format must not be taken for the figure.
        std::optional<RecordFormat> format;
    } rows[] = {
        {{"--sensitivity"}, "habitable_percent", std::nullopt},
        {{"--sensitivity", "average"}, "average", std::nullopt},
        {{"--sensitivity=tenth_3"}, "tenth_3", std::nullopt},
        {{"--sensitivity", "--format", "csv"}, "habitable_percent", RecordFormat::kCsv},
        {{"--format", "json", "--sensitivity"}, "habitable_percent", RecordFormat::kJson},
        {{"--grav", "20:80", "--sensitivity", "average_habitable", "--temp", "immune"},
         "average_habitable",
         std::nullopt},
        // The words of the one-line summary name the same figures.
        {{"--sensitivity", "habitable"}, "habitable_percent", std::nullopt},
        {{"--sensitivity", "average habitable"}, "average_habitable", std::nullopt},
        {{"--sensitivity=good", "--format", "csv"}, "good_percent", RecordFormat::kCsv},
        {{"--sensitivity", "purrfect"}, "purrfect_percent", std::nullopt},
    };
    for (const auto& row : rows) {
        const ParsedCommandLine parsed = parse(row.arguments);
        ASSERT_EQ(parsed.error, "") << row.figure;
        EXPECT_EQ(parsed.commandLine.mode, Mode::kSensitivity) << row.figure;
        // Comparing through the figure's row brings both spellings to one name: "good" and
        // "good_percent" both end at good_percent.
        EXPECT_EQ(figureRow(parsed.commandLine.sensitivityFigure).column, row.figure);
        EXPECT_EQ(parsed.commandLine.recordFormat, row.format) << row.figure;
    }
}

// A figure's name mistyped gets the nearest name, in words or as a column, as an option does.
TEST(ParseCommandLine, SuggestsTheFigureAMistypedNameMeant) {
    const struct {
        std::string_view name;
        // Just the end of the message is compared here, as the list of figures before it is long.
        // "quorvel" is close to no name, so its message ends without a suggestion, and a suggested
        // name that holds a blank is put in quotes.
        std::string_view ending;
    } rows[] = {
        {"habitabel", "not 'habitabel'; did you mean habitable?"},
        {"avrage habitable", "not 'avrage habitable'; did you mean 'average habitable'?"},
        {"purfect", "not 'purfect'; did you mean purrfect?"},
        {"margnal_percent", "not 'margnal_percent'; did you mean marginal_percent?"},
        {"quorvel", "tenth_10), not 'quorvel'"},
        // Case is no difference, as in a costs file.
        {"HABITABLE", "not 'HABITABLE'; did you mean habitable?"},
        {"Purfect_Percent", "not 'Purfect_Percent'; did you mean purrfect_percent?"},
    };
    for (const auto& row : rows) {
        // Both options read a figure, so both must give the same message apart from their own
        // name.
        for (const std::string_view option : {"--sensitivity", "--sort"}) {
            // --sensitivity does not go with --batch, yet the message expected is the one about
            // the figure: a value that cannot be read is reported before options that clash.
            // --sort needs the --batch.
            const std::string error =
                parse({option, row.name, "--batch", "b.txt", "--no-pause"}).error;
            EXPECT_TRUE(error.starts_with(std::string(option) + " takes a figure in words ("))
                << error;
            EXPECT_TRUE(error.ends_with(row.ending)) << error;
        }
    }
}

TEST(ParseCommandLine, ReadsASweepAsANumberAndItsRange) {
    // A range may run downwards, as 10:0 does, and its step stays positive. Without a third part
    // the step is 1.
    const struct {
        std::string_view argument;
        // The place among the nine numbers, counted from 0: grav_bound_2 is 1 and rad_terraform is
        // 8, while the messages for batch lines count from 1.
        std::size_t number;
        std::int16_t from;
        std::int16_t to;
        std::int16_t step;
    } rows[] = {
        {"grav_bound_2=50:80:5", 1, 50, 80, 5},
        {"rad_terraform=10:0", 8, 10, 0, 1},
        {"temp_bound_1=0:100:100", 2, 0, 100, 100},
        {"grav_terraform=0:32767:4096", 6, 0, 32767, 4096},
    };
    for (const auto& row : rows) {
        const ParsedCommandLine parsed = parse({"--sweep", row.argument});
        ASSERT_EQ(parsed.error, "") << row.argument;
        EXPECT_EQ(parsed.commandLine.mode, Mode::kSweep);
        // The sweep is optional, so it is asserted before the reference to its value is taken.
        ASSERT_TRUE(parsed.commandLine.sweep) << row.argument;
        const SweepRange& range = *parsed.commandLine.sweep;
        EXPECT_EQ(range.number, row.number) << row.argument;
        EXPECT_EQ(range.from, row.from) << row.argument;
        EXPECT_EQ(range.to, row.to) << row.argument;
        EXPECT_EQ(range.step, row.step) << row.argument;
    }
    // --sort stands before the --sweep it needs, so that need must be checked after all arguments
    // are read.
    const ParsedCommandLine sorted =
        parse({"--sort", "tenth_10", "--sweep", "grav_bound_1=1:2", "--format", "json"});
    ASSERT_EQ(sorted.error, "");
    EXPECT_EQ(sorted.commandLine.sortFigure, SummaryFigure::kTenth10);
    const ParsedCommandLine inWords =
        parse({"--sort", "average habitable", "--sweep", "grav_bound_1=1:2"});
    ASSERT_EQ(inWords.error, "");
    EXPECT_EQ(inWords.commandLine.sortFigure, SummaryFigure::kAverageHabitable);
    // A step past any number's scale sweeps the first value alone, as the widest step does.
    const ParsedCommandLine wideStep = parse({"--sweep", "grav_terraform=0:5:99999"});
    ASSERT_EQ(wideStep.error, "");
    // 99999 does not fit the 16-bit step and is stored as 32767, whereas a first or last value
    // outside its scale is an error.
    EXPECT_EQ(wideStep.commandLine.sweep->step, 32767);
}

TEST(ParseCommandLine, ReadsABaselineAsAFileOrAsDesignOptions) {
    // The blank in the file name does not make the value a list of options; the other value, which
    // starts with dashes, is split into design options instead.
    const ParsedCommandLine file = parse({"--summary", "--baseline", "base line.txt"});
    ASSERT_EQ(file.error, "");
    ASSERT_TRUE(file.commandLine.baseline);
    EXPECT_EQ(file.commandLine.baseline->file, "base line.txt");
    EXPECT_FALSE(hasOverrides(file.commandLine.baseline->design));

    const ParsedCommandLine design = parse({"--summary", "--baseline=--grav 1:2 --rad immune"});
    ASSERT_EQ(design.error, "");
    ASSERT_TRUE(design.commandLine.baseline);
    // A baseline comes from one source, so the file stays empty when the value is a design.
    EXPECT_TRUE(design.commandLine.baseline->file.empty());
    EXPECT_EQ(design.commandLine.baseline->design.text, "--grav 1:2 --rad immune");
}

TEST(ParseCommandLine, ReadsTheChartsTopAsAPercentage) {
    // Both ends, 0.01 and 100, are accepted, and an exponent is allowed here, unlike in the whole
    // numbers of --planet.
    for (const char* value : {"5", "0.25", "100", "1e1", "0.01"}) {
        const ParsedCommandLine parsed = parse({"--svg", "c.svg", "--y-max", value});
        ASSERT_EQ(parsed.error, "") << value;
        // The exact comparison holds because both sides must give the double nearest to the same
        // decimal text.
        EXPECT_EQ(parsed.commandLine.chartYMaxPercent, std::stod(value)) << value;
    }
    // 1e-320 once gave axis labels 330 characters long.
    for (const char* value :
         {"0", "-1", "100.5", "nan", "inf", "5%", "", " 5", "+5", "0.0099", "1e-320"}) {
        // One message serves a value out of range, one that is no number and one with stray
        // characters, and it quotes the value as typed. 0.0099 is just below the lower end.
        EXPECT_EQ(parse({"--svg", "c.svg", "--y-max", value}).error,
                  std::string("--y-max takes a percentage from 0.01 to 100, not '") + value + "'")
            << value;
    }
}

// Options that do not go together, or that need another, are refused whatever their order.
TEST(ParseCommandLine, RefusesOptionsThatDoNotGoTogether) {
    // Each row has one fault and its whole message. The messages name two clashing options in a
    // fixed order, so "-o out --summary" gives the same order as the reverse would. An option with
    // two uses is named by the use meant: "--rad R" for the slice and "--rad LOW:HIGH|immune" for
    // the design.
    const struct {
        // In "--baseline --grav" the second word is taken as the baseline's value and then read as
        // design options, so the message is about a --grav without its range. Slices stop at 1 and
        // 99, so 0 and 100 are refused, although a sweep of a bound may take both.
        std::vector<std::string_view> arguments;
        // For a sweep the faults are told apart: the form NAME=FROM:TO[:STEP], the name, the ends
        // of the range and the step. A value too large for any integer type is quoted as typed. A
        // name gets a suggestion when one is near, as temp_bound1 does and gravity does not.
        const char* error;
    } rows[] = {
        {{"--summary", "--format", "csv"}, "--summary and --format cannot be used together"},
        {{"--format", "csv", "-o", "out"}, "--format and --output-dir cannot be used together"},
        {{"-o", "out", "--summary"}, "--summary and --output-dir cannot be used together"},
        {{"--batch", "b", "--grav", "1:2"},
         "--batch and --grav LOW:HIGH|immune cannot be used together"},
        {{"--terra", "1,2,3", "--batch", "b"}, "--batch and --terra cannot be used together"},
        {{"--batch", "b", "--map", "m"}, "--batch and --map cannot be used together"},
        {{"--planet", "1", "2", "3", "--summary"},
         "--planet and --summary cannot be used together"},
        {{"--planet", "1", "2", "3", "--baseline", "b"},
         "--planet and --baseline cannot be used together"},
        {{"--planet", "1", "2", "3", "--map", "m"}, "--planet and --map cannot be used together"},
        {{"--y-max", "5"}, "--y-max needs --svg"},
        {{"--rad", "30"}, "--rad R needs --map or --difference-map"},
        {{"--baseline", "b.txt"},
         "--baseline needs --summary, --format, --batch, --sweep, --svg or --difference-map"},
        {{"--baseline", "b.txt", "--map", "m"},
         "--baseline needs --summary, --format, --batch, --sweep, --svg or --difference-map"},
        {{"--rad", "1:2", "--rad", "3:4"}, "--rad LOW:HIGH|immune is given more than once"},
        {{"--map", "m", "--rad", "1", "--rad", "2"}, "--rad R is given more than once"},
        {{"--format", "xml"}, "--format takes csv or json, not 'xml'"},
        {{"--map", "m", "--rad", "0"}, "--rad R takes a whole number from 1 to 99, not '0'"},
        {{"--map", "m", "--rad", "100"}, "--rad R takes a whole number from 1 to 99, not '100'"},
        {{"--grav", "20-80"}, "--grav takes LOW:HIGH or immune, not '20-80'"},
        {{"--summary", "--baseline", "--grav"}, "--baseline: --grav needs a value after it"},
        {{"--grav"}, "--grav needs LOW:HIGH|immune after it"},
        {{"--sensitivity", "--summary"}, "--sensitivity and --summary cannot be used together"},
        {{"--baseline", "b", "--sensitivity"},
         "--sensitivity and --baseline cannot be used together"},
        {{"--sensitivity", "--batch", "b"}, "--sensitivity and --batch cannot be used together"},
        {{"--sweep", "grav_bound_1=1:2", "--map", "m"},
         "--sweep and --map cannot be used together"},
        {{"--sweep", "grav_bound_1=1:2", "--batch", "b"},
         "--sweep and --batch cannot be used together"},
        {{"--sweep", "grav_bound_1=1:2", "--sensitivity"},
         "--sensitivity and --sweep cannot be used together"},
        {{"--sort", "average"}, "--sort needs --batch or --sweep"},
        {{"--sort", "average", "--summary"}, "--sort needs --batch or --sweep"},
        {{"--difference-map", "d.svg"}, "--difference-map needs --baseline"},
        {{"--batch", "b", "--baseline", "c", "--difference-map", "d.svg"},
         "--batch and --difference-map cannot be used together"},
        {{"--grav", "40", "--temp", "40", "--map", "m"},
         "--grav G and --temp T cannot be used together"},
        {{"--map", "m", "--rad", "50", "--grav", "9"},
         "--grav G and --rad R cannot be used together"},
        {{"--temp", "5", "--summary"}, "--temp T needs --map or --difference-map"},
        {{"--map", "m", "--grav", "0"}, "--grav G takes a whole number from 1 to 99, not '0'"},
        {{"--sensitivity", "bogus"},
         "--sensitivity takes a figure in words (habitable, average, average habitable, "
         "marginal, useful, fine, good, purrfect) or as a column (habitable_percent, average, "
         "average_habitable, marginal_percent, useful_percent, fine_percent, good_percent, "
         "purrfect_percent, tenth_1, tenth_2, tenth_3, tenth_4, tenth_5, tenth_6, tenth_7, "
         "tenth_8, tenth_9, tenth_10), not "
         "'bogus'"},
        {{"--batch", "b", "--sort", "livable"},
         "--sort takes a figure in words (habitable, average, average habitable, "
         "marginal, useful, fine, good, purrfect) or as a column (habitable_percent, average, "
         "average_habitable, marginal_percent, useful_percent, fine_percent, good_percent, "
         "purrfect_percent, tenth_1, tenth_2, tenth_3, tenth_4, tenth_5, tenth_6, tenth_7, "
         "tenth_8, tenth_9, tenth_10), not "
         "'livable'"},
        {{"--sweep", "grav_bound_2"},
         "--sweep takes NAME=FROM:TO[:STEP], such as grav_bound_2=50:80:5, not 'grav_bound_2'"},
        {{"--sweep", "grav_bound_2=50"},
         "--sweep takes NAME=FROM:TO[:STEP], such as grav_bound_2=50:80:5, not "
         "'grav_bound_2=50'"},
        {{"--sweep", "grav_bound_2=1:2:x"},
         "--sweep takes NAME=FROM:TO[:STEP], such as grav_bound_2=50:80:5, not "
         "'grav_bound_2=1:2:x'"},
        {{"--sweep", "grav_bound_2=1:2:3:4"},
         "--sweep takes NAME=FROM:TO[:STEP], such as grav_bound_2=50:80:5, not "
         "'grav_bound_2=1:2:3:4'"},
        {{"--sweep", "gravity=1:2"},
         "--sweep: 'gravity' is none of the nine numbers (grav_bound_1, grav_bound_2, "
         "temp_bound_1, temp_bound_2, rad_bound_1, rad_bound_2, grav_terraform, temp_terraform, "
         "rad_terraform)"},
        {{"--sweep", "grav_bound_2=0:101"},
         "--sweep: grav_bound_2 takes values from 0 to 100, not 101"},
        {{"--sweep", "temp_bound_1=-1:50"},
         "--sweep: temp_bound_1 takes values from 0 to 100, not -1"},
        {{"--sweep", "rad_terraform=-1:5"},
         "--sweep: rad_terraform takes values from 0 to 32767, not -1"},
        {{"--sweep", "rad_terraform=0:5:0"}, "--sweep: the step must be 1 or more, not 0"},
        // An amount's range is told as a bound's is, however far outside it lies.
        {{"--sweep", "temp_terraform=0:40000"},
         "--sweep: temp_terraform takes values from 0 to 32767, not 40000"},
        {{"--sweep", "grav_terraform=99999999999999999999:1"},
         "--sweep: grav_terraform takes values from 0 to 32767, not 99999999999999999999"},
        {{"--sweep", "rad_bound_1=-70000:5"},
         "--sweep: rad_bound_1 takes values from 0 to 100, not -70000"},
        {{"--sweep", "temp_bound1=0:5"},
         "--sweep: 'temp_bound1' is none of the nine numbers (grav_bound_1, grav_bound_2, "
         "temp_bound_1, temp_bound_2, rad_bound_1, rad_bound_2, grav_terraform, temp_terraform, "
         "rad_terraform); did you mean temp_bound_1?"},
    };
    for (const auto& row : rows) {
        // The expected message is also the label of the row, as many rows start with the same
        // argument.
        EXPECT_EQ(parse(row.arguments).error, row.error) << row.error;
    }
    // --planet refuses summaries, maps and baselines, but not a design, since the options that
    // describe one go with it.
    EXPECT_EQ(parse({"--planet", "1", "2", "3", "--grav", "20:80", "--terra", "off,0,0"}).error,
              "");
}

}  // namespace
}  // namespace habcalc

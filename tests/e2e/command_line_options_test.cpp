// The command-line options on the built program: each one end to end, and the errors.
#include <gtest/gtest.h>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

// Runs xmllint on the file and judges by its exit status, so this checks only that the XML parses,
// not that it shows the right chart. The ASSERT needs a void function and returns from this helper
// alone; the test that called it goes on after a failure.
void expectWellFormedXml(const fs::path& file) {
    const fs::path xmllint = "/usr/bin/xmllint";
    // A machine without the tool fails the test here instead of skipping it, so the check cannot
    // drop out unnoticed.
    ASSERT_TRUE(fs::exists(xmllint)) << "xmllint (libxml2-utils) is needed to check the chart";
    // --noout keeps xmllint from printing the parsed document; what remains in err is its
    // complaint, which is shown if the status is not 0.
    const ProgramRun check = runProgram(xmllint, {"--noout", file.string()}, file.parent_path());
    EXPECT_EQ(check.exitStatus, 0) << check.err;
}

// The three ways of giving the file must all lead to the same result, so they share one golden.
// That golden has the name of another fixture: a profile read from designs/wide.txt is expected to
// give what the typical case gives.
TEST(Options, ReadTheProfileFromAnotherFile) {
    for (const char* option : {"-i", "--input"}) {
        runGolden({.fixture = "input_option",
                   .golden = "typical",
                   .arguments = {option, "designs/wide.txt"},
                   .writtenFiles = kBothReports});
    }
    // Here option and value are a single argument, so this form cannot join the loop above, which
    // passes them as two.
    runGolden({.fixture = "input_option",
               .golden = "typical",
               .arguments = {"--input=designs/wide.txt"},
               .writtenFiles = kBothReports});
}

// The directory has to be made in prepare, before the program starts, because --output-dir refuses
// one that does not exist (the '-o missing' case further down). The disk list has no output.csv or
// output.txt beside input.txt, so a report left in the working directory as well would not match
// it.
TEST(Options, WriteTheReportsIntoAnotherDirectory) {
    for (const char* option : {"-o", "--output-dir"}) {
        runGolden({.fixture = "typical",
                   .golden = "typical",
                   .arguments = {option, "results"},
                   .prepare = [](const fs::path& work) { fs::create_directory(work / "results"); },
                   .checkDisk = leavesOnly(
                       {"input.txt", "results", "results/output.csv", "results/output.txt"}),
                   .writtenFiles = {{"results/output.csv", "output.csv"},
                                    {"results/output.txt", "output.txt"}}});
    }
}

// Same fixture as a plain run but a golden of its own, because without the option standard output
// ends with the prompt for a key. Both reports are still expected: the option drops the pause, not
// the files.
TEST(Options, EndWithoutThePause) {
    runGolden({.fixture = "typical",
               .golden = "no_pause",
               .arguments = {"--no-pause"},
               .writtenFiles = kBothReports});
}

TEST(Options, ExplainOnePlanetWithoutSurveyOrFiles) {
    // The disk list of each case names only what its fixture brought, so a report written by
    // mistake would show. The last case starts without input.txt and must leave the directory
    // empty: explaining a planet does not depend on the file being there.
    const GoldenRun cases[] = {
        {.fixture = "planet_explain",
         .golden = "planet_explain",
         .arguments = {"--planet", "32", "41", "42"},
         .checkDisk = leavesOnly({"input.txt"})},
        {.fixture = "planet_with_base",
         .golden = "planet_with_base",
         .arguments = {"--planet", "65", "50", "50", "--base", "50", "50", "50"},
         .checkDisk = leavesOnly({"input.txt"})},
        {.fixture = "no_input",
         .golden = "planet_outside",
         .arguments = {"--planet", "29", "50", "50"},
         .checkDisk = leavesOnly({})},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

// Lines that cannot be read do not stop the batch, yet they are not forgotten: the rows of the
// other profiles are in the golden and the run ends with status 1. Only profiles.txt may remain,
// as a batch writes no report files.
TEST(Options, SurveyABatchOfProfilesAndSkipUnreadableLines) {
    runGolden({.fixture = "batch",
               .golden = "batch",
               .arguments = {"--batch", "profiles.txt"},
               .checkDisk = leavesOnly({"profiles.txt"}),
               .exitStatus = 1});
}

TEST(Options, WriteAWellFormedChart) {
    // Comparing with the golden would also pass if the stored chart were itself malformed, so the
    // parser gives a second, independent opinion on the file just written.
    const auto validChart = [](const fs::path& work) { expectWellFormedXml(work / "chart.svg"); };
    // The second case has a profile with nothing habitable to draw, where the chart must still be
    // a complete document. It compares the chart alone, since the reports are not what it is
    // about.
    const GoldenRun cases[] = {
        {.fixture = "typical",
         .golden = "svg_chart",
         .arguments = {"--svg", "chart.svg", "--no-pause"},
         .checkDisk = validChart,
         .writtenFiles = {{"output.csv", "output.csv"},
                          {"output.txt", "output.txt"},
                          {"chart.svg", "chart.svg"}}},
        {.fixture = "all_outside",
         .golden = "svg_nothing_habitable",
         .arguments = {"--svg", "chart.svg", "--no-pause"},
         .checkDisk = validChart,
         .writtenFiles = {{"chart.svg", "chart.svg"}}},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

TEST(Options, ShowUsageAndVersion) {
    // One directory serves the runs of both help spellings and of --version, because none of them
    // may write. The check that it is empty therefore comes last, after all three.
    const TemporaryDirectory work;
    for (const char* option : {"-h", "--help"}) {
        // --no-pause stands beside the help option to show that another valid option does not keep
        // the usage from being printed.
        const ProgramRun run = runProgram(programPath(), {option, "--no-pause"}, work.path());
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_TRUE(run.out.starts_with("Usage: habcalc [options]\n")) << run.out;
        // The entries for the exit statuses begin with a line break and two spaces, so that a bare
        // digit elsewhere in the text cannot satisfy them.
        for (const char* name :
             {"--help", "--version", "--input", "--output-dir", "--no-pause", "--planet", "--base",
              "--batch", "--svg", "Examples:", "\nExit status:\n  0  ", "\n  1  ", "\n  2  "}) {
            EXPECT_NE(run.out.find(name), std::string::npos) << name << " missing from the usage";
        }
        // Each option of the design loop, and an example on the line after it.
        for (const char* loopOption :
             {"--grav LOW:HIGH|immune", "--temp LOW:HIGH|immune", "--rad LOW:HIGH|immune",
              "--terra G,T,R", "--summary", "--format csv|json", "--baseline FILE|DESIGN",
              "--svg FILE", "--y-max PERCENT", "--map FILE", "--rad R"}) {
            // The leading spaces tie the match to the indented option column, and the space at the
            // end makes the name stop there. The std::string is needed too: two plain character
            // pointers cannot be added.
            const std::size_t at = run.out.find(std::string("      ") + loopOption + " ");
            // This must be an ASSERT, as the searches below start from this position. With npos,
            // at + 1 would wrap round to 0 and the next option would be looked for from the top of
            // the usage.
            ASSERT_NE(at, std::string::npos) << loopOption << " missing from the usage";
            // Both searches return npos, the largest value, when they find nothing, and the
            // comparison relies on it. A missing example is then never less than the next option
            // and fails, while for the last option, with no next one, an example that is found
            // passes.
            const std::size_t example = run.out.find("Example: habcalc ", at);
            const std::size_t nextOption = run.out.find("\n      --", at + 1);
            EXPECT_LT(example, nextOption) << loopOption << " has no example";
        }
    }
    // The expected text is joined at compile time, so HABCALC_VERSION has to be a string literal
    // supplied by the build, not a number or a variable.
    const ProgramRun version = runProgram(programPath(), {"--version"}, work.path());
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "habcalc " HABCALC_VERSION "\n");
    EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST(Options, RejectAnUnusableCommandLineAndWriteNothing) {
    // Several cases stand just past a limit: 101 for a planet value that may reach 100, 100 for
    // --rad R that may reach 99, 0:101 for a bound swept up to 100. When a limit in the program
    // changes, both the argument and the text here have to follow.
    const struct {
        std::vector<std::string> arguments;
        // Only the part between the 'habcalc: ' prefix and the usage hint, which the loop adds. It
        // also labels a failure, as the cases have no names.
        const char* reason;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--input"}, "--input needs FILE after it"},
        {{"--planet", "1", "2"}, "--planet needs G T R after it"},
        {{"--planet", "1", "2", "x"},
         "--planet takes three whole numbers from 0 to 100 (G T R), not 'x'"},
        {{"--planet", "1", "2", "101"},
         "--planet takes three whole numbers from 0 to 100 (G T R), not '101'"},
        {{"--no-pause=yes"}, "--no-pause does not take a value after '='"},
        {{"-i", "a.txt", "--input", "b.txt"}, "--input is given more than once"},
        {{"--planet", "1", "2", "3", "--batch", "profiles.txt"},
         "--planet and --batch cannot be used together"},
        {{"--batch", "profiles.txt", "--svg", "chart.svg"},
         "--batch and --svg cannot be used together"},
        {{"--base", "1", "2", "3"}, "--base needs --planet"},
        {{"-o", "missing"}, "--output-dir: 'missing' is not an existing directory"},
        {{"--grav", "20-80"}, "--grav takes LOW:HIGH or immune, not '20-80'"},
        {{"--temp", "1:40000"}, "--temp: '40000' is not in -32768..32767"},
        {{"--rad", "low:high"}, "--rad takes LOW:HIGH or immune, not 'low:high'"},
        {{"--terra", "5,0"}, "--terra takes G,T,R (each a whole number or off), not '5,0'"},
        {{"--terra", "5,0,none"},
         "--terra takes G,T,R (each a whole number or off), not '5,0,none'"},
        {{"--grav", "1:2", "--grav", "3:4"}, "--grav LOW:HIGH|immune is given more than once"},
        {{"--summary", "--format", "json"}, "--summary and --format cannot be used together"},
        {{"--format", "yaml"}, "--format takes csv or json, not 'yaml'"},
        {{"--summary", "-o", "."}, "--summary and --output-dir cannot be used together"},
        {{"--batch", "profiles.txt", "--temp", "immune"},
         "--batch and --temp LOW:HIGH|immune cannot be used together"},
        {{"--baseline", "base.txt"},
         "--baseline needs --summary, --format, --batch, --sweep, --svg or --difference-map"},
        {{"--summary", "--baseline", "--grav 1:2 --bogus"},
         "--baseline: '--bogus' is no design option (--grav, --temp, --rad, --terra)"},
        {{"--summary", "--y-max", "5"}, "--y-max needs --svg"},
        {{"--svg", "c.svg", "--y-max", "0"},
         "--y-max takes a percentage from 0.01 to 100, not '0'"},
        {{"--map"}, "--map needs FILE after it"},
        {{"--rad", "30", "--summary"}, "--rad R needs --map or --difference-map"},
        {{"--map", "m.svg", "--rad", "100"},
         "--rad R takes a whole number from 1 to 99, not '100'"},
        {{"--planet", "1", "2", "3", "--map", "m.svg"},
         "--planet and --map cannot be used together"},
        {{"-i", ""}, "--input needs a FILE, not an empty argument"},
        {{"--input="}, "--input needs a FILE, not an empty argument"},
        {{"-o", ""}, "--output-dir needs a DIR, not an empty argument"},
        {{"--svg", ""}, "--svg needs a FILE, not an empty argument"},
        {{"--batch", ""}, "--batch needs a FILE, not an empty argument"},
        {{"--svg", "input.txt"},
         "the chart 'input.txt' would overwrite the input file 'input.txt'"},
        {{"--svg", "./output.csv"},
         "the chart './output.csv' would overwrite the report 'output.csv'"},
        {{"-i", "output.txt"},
         "the report 'output.txt' would overwrite the input file 'output.txt'"},
        {{"--map", ""}, "--map needs a FILE, not an empty argument"},
        {{"--summary", "--baseline", ""}, "--baseline needs a FILE|DESIGN, not an empty argument"},
        {{"--summary", "--map", "input.txt"},
         "the map 'input.txt' would overwrite the input file 'input.txt'"},
        {{"--summary", "--svg", "c.svg", "--map", "./c.svg"},
         "the map './c.svg' would overwrite the chart 'c.svg'"},
        {{"--summary", "--baseline", "--grav 1:2", "--map", "m.svg", "--difference-map", "./m.svg"},
         "the difference map './m.svg' would overwrite the map 'm.svg'"},
        {{"--sweep", "rad_bound_2=0:101"},
         "--sweep: rad_bound_2 takes values from 0 to 100, not 101"},
        // Past 16 bits an amount was once told the form, not its range.
        {{"--sweep", "temp_terraform=0:40000"},
         "--sweep: temp_terraform takes values from 0 to 32767, not 40000"},
        {{"--sweep", "rad_terrafrom=0:5"},
         "--sweep: 'rad_terrafrom' is none of the nine numbers (grav_bound_1, grav_bound_2, "
         "temp_bound_1, temp_bound_2, rad_bound_1, rad_bound_2, grav_terraform, temp_terraform, "
         "rad_terraform); did you mean rad_terraform?"},
        {{"--sensitivity", "--y-max", "5", "--svg", "s.svg"},
         "--sensitivity and --y-max cannot be used together"},
        {{"--sort", "average"}, "--sort needs --batch or --sweep"},
        {{"--sensitivity", "--baseline", "base.txt"},
         "--sensitivity and --baseline cannot be used together"},
        {{"--summary", "--grav", "1:2", "--baseline", "base.txt", "--svg", "base.txt"},
         "the chart 'base.txt' would overwrite the baseline file 'base.txt'"},
        // A usage error wins over help and version wherever they stand.
        {{"--version", "--bogus"}, "unknown option '--bogus'"},
        {{"--bogus", "--version"}, "unknown option '--bogus'"},
        {{"-h", "--summary", "--y-max", "5"}, "--y-max needs --svg"},
        // Once accepted, and gave axis labels 330 characters long.
        {{"--svg", "c.svg", "--y-max", "1e-320"},
         "--y-max takes a percentage from 0.01 to 100, not '1e-320'"},
        // The second reader once found standard input at its end and scored the defaults.
        {{"-i", "-", "--summary", "--baseline", "/dev/stdin"},
         "standard input is named twice, by --input and --baseline"},
        {{"-i", "/dev/stdin", "--summary", "--baseline", "/dev/stdin"},
         "standard input is named twice, by --input and --baseline"},
        {{"--batch", "-", "--baseline", "/dev/fd/0"},
         "standard input is named twice, by --baseline and --batch"},
        // A control character in an argument is shown escaped, not sent to the terminal.
        {{"--svg", "c.svg", "--y-max", "\x1b]0;owned\a"},
         "--y-max takes a percentage from 0.01 to 100, not '\\x1b]0;owned\\x07'"},
    };
    for (const auto& c : cases) {
        // A new directory for each case, so that a file left by one cannot be blamed on the next.
        const TemporaryDirectory work;
        const ProgramRun run = runProgram(programPath(), c.arguments, work.path());
        EXPECT_EQ(run.exitStatus, 2) << c.reason;
        EXPECT_EQ(run.out, "") << c.reason;
        // The whole of standard error is compared, so a second message or a warning before the
        // reason fails as well.
        EXPECT_EQ(run.err,
                  "habcalc: " + std::string(c.reason) + "\nRun 'habcalc --help' for usage.\n");
        EXPECT_TRUE(fs::is_empty(work.path())) << c.reason;
    }
}

// The usage was fine, so the reason comes without the usage hint, and the unknown option that
// is near a known one gets it named.
TEST(Options, GiveTheUsageHintOnlyWhereTheUsageWasWrong) {
    // Here err is the complete text, hint included, since its presence is what differs between
    // cases. The suggestions cover swapped letters, a value after '=' that is left out of the name
    // suggested, an option cut short and one in capitals.
    const struct {
        std::vector<std::string> arguments;
        const char* err;
    } cases[] = {
        {{"--summary", "--baseline", "missing.txt"},
         "habcalc: --baseline: cannot read 'missing.txt': No such file or directory\n"},
        {{"-i", "nosuch.txt"},
         "habcalc: --input: cannot read 'nosuch.txt': No such file or directory\n"},
        {{"--sumary"},
         "habcalc: unknown option '--sumary'; did you mean --summary?\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"--fromat=json"},
         "habcalc: unknown option '--fromat=json'; did you mean --format?\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"--no-p"},
         "habcalc: unknown option '--no-p'; did you mean --no-pause?\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"--BEST", "--budget", "10"},
         "habcalc: unknown option '--BEST'; did you mean --best?\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"--best", "HABITABLE", "--budget", "10"},
         "habcalc: --best takes a figure in words (habitable, average, average habitable, "
         "marginal, useful, fine, good, purrfect) or as a column (habitable_percent, average, "
         "average_habitable, marginal_percent, useful_percent, fine_percent, good_percent, "
         "purrfect_percent, tenth_1, tenth_2, tenth_3, tenth_4, tenth_5, tenth_6, tenth_7, "
         "tenth_8, tenth_9, tenth_10), not 'HABITABLE'; did you mean habitable?\n"
         "Run 'habcalc --help' for usage.\n"},
    };
    for (const auto& c : cases) {
        const TemporaryDirectory work;
        const ProgramRun run = runProgram(programPath(), c.arguments, work.path());
        // A file that cannot be read ends with the same status 2 as a mistyped option; the two
        // differ only in the hint.
        EXPECT_EQ(run.exitStatus, 2) << c.err;
        EXPECT_EQ(run.out, "") << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(fs::is_empty(work.path())) << c.err;
    }
}

// The same numbers get the same words, from an option as from a file; bounds of an immune
// dimension are not used, so they get none.
TEST(Options, WarnOfBoundsAboveTheScaleAsAFileDoes) {
    const TemporaryDirectory work;
    // The Rad bounds stand on the third line, which is where the 3 in the expected 'input.txt:3: '
    // comes from. Adding a line above it changes the warning.
    writeFile(work.path() / "input.txt", "Grav 30 70\nTemp 30 70\nRad 150 20\nTerra 0 0 0\n");
    const ProgramRun fromFile = runProgram(programPath(), {"--summary"}, work.path());
    // --defaults takes the place of input.txt, which is still in the directory. The outputs can
    // only agree if the default Grav, Temp and Terra equal those written to the file above, so a
    // change of the defaults must be made there too.
    const ProgramRun fromOption =
        runProgram(programPath(), {"--defaults", "--rad", "150:20", "--summary"}, work.path());
    // The part both runs share. What differs is the prefix naming the source: file and line in
    // one, the option with its value in the other.
    const std::string words = "warning: the Rad lower bound 150 is above 100 and counts as 100\n";
    EXPECT_EQ(fromFile.err, "input.txt:3: " + words);
    EXPECT_EQ(fromOption.err, "--rad 150:20: " + words);
    // A bound above the scale is a warning only: it is counted as 100 and the run succeeds.
    EXPECT_EQ(fromOption.exitStatus, 0);
    // The same design, named by where it came from.
    EXPECT_EQ(fromOption.out.substr(fromOption.out.find('(')),
              fromFile.out.substr(fromFile.out.find('(')));

    // The option replaces the Temp line alone, so the file's Rad line is still read and still
    // warned of. The lower bound of -1 makes Temp immune, and 500, though above 100, then goes
    // unmentioned. The value must also be accepted although it starts with a dash.
    const ProgramRun immune =
        runProgram(programPath(), {"--temp", "-1:500", "--summary"}, work.path());
    // Exact equality is what shows that there is no warning for Temp; searching for the Rad words
    // would not.
    EXPECT_EQ(immune.err, "input.txt:3: " + words);
}

// Comparing names is not enough for these cases: the paths differ as text and only the file system
// tells that they lead to one file.
TEST(Options, RefuseOutputsThatWouldOverwriteTheInputOrEachOther) {
    // Links and hard links name the same file under other names; the input must survive.
    const auto prepare = [](const fs::path& work) {
        writeFile(work / "input.txt", "Grav 15 85\n");
        fs::create_directory(work / "results");
        // The target of a symbolic link is taken from the link's own directory, so from results
        // the '../' leads back to input.txt in the working directory. Writing the report through
        // it would replace the input.
        fs::create_symlink("../input.txt", work / "results/output.csv");
        // A hard link has no target to resolve, so only the identity of the file gives this clash
        // away. It has to be made after input.txt is written, since it needs an existing file,
        // unlike a symbolic link.
        fs::create_hard_link(work / "input.txt", work / "profile.txt");
        // Left dangling on purpose: chart.svg does not exist until a run writes it, which the last
        // part of the test needs.
        fs::create_symlink("chart.svg", work / "picture.svg");
    };
    // The clash is tried in both directions, with the link as the output and as the input, and the
    // message repeats each name as it was given. In the last case neither file exists yet, so
    // './output.txt' and 'output.txt' must be matched by path.
    const struct {
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {{"-o", "results"},
         "the report 'results/output.csv' would overwrite the input file 'input.txt'"},
        {{"--svg", "profile.txt"},
         "the chart 'profile.txt' would overwrite the input file 'input.txt'"},
        {{"-i", "profile.txt", "--svg", "input.txt"},
         "the chart 'input.txt' would overwrite the input file 'profile.txt'"},
        {{"-i", "results/output.csv", "--svg", "input.txt"},
         "the chart 'input.txt' would overwrite the input file 'results/output.csv'"},
        {{"-o", ".", "--svg", "output.txt"},
         "the chart 'output.txt' would overwrite the report './output.txt'"},
    };
    for (const auto& c : cases) {
        const TemporaryDirectory work;
        // The set is built anew for each case, because a run that went wrong could have damaged
        // the links or the input.
        prepare(work.path());
        const ProgramRun run = runProgram(programPath(), c.arguments, work.path());
        EXPECT_EQ(run.exitStatus, 2) << c.reason;
        EXPECT_EQ(run.out, "") << c.reason;
        EXPECT_EQ(run.err,
                  "habcalc: " + std::string(c.reason) + "\nRun 'habcalc --help' for usage.\n");
        // An existence check would miss an input that was emptied or rewritten through a link, so
        // the contents are compared.
        EXPECT_EQ(readFile(work.path() / "input.txt"), "Grav 15 85\n") << c.reason;
        // The directory is not empty here, so files are looked for by name. Neither may exist, as
        // the refusal has to come before the first output is written.
        EXPECT_FALSE(fs::exists(work.path() / "output.txt")) << c.reason;
        EXPECT_FALSE(fs::exists(work.path() / "chart.svg")) << c.reason;
    }
    // A symbolic link to where the chart will go is the chart itself, not a clash.
    const TemporaryDirectory work;
    prepare(work.path());
    fs::remove(work.path() / "results/output.csv");
    const ProgramRun run =
        runProgram(programPath(), {"--no-pause", "--svg", "picture.svg"}, work.path());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    // The chart must have been written through the link: had the link been replaced by a file,
    // picture.svg would hold the chart and chart.svg would still be missing.
    EXPECT_TRUE(fs::is_regular_file(work.path() / "chart.svg"));
}

// An input read through standard input or another descriptor is the file it was redirected from,
// which no output may replace, whatever name the output is given.
TEST(Options, RefuseOutputsOverAnInputReadThroughADescriptor) {
    // Kept in variables because the same texts are written before a run and compared after it.
    const std::string costs = "all width 0:0 100:100\nbudget 10\n";
    const std::string design = "Grav 15 85\n";
    // The cases reach the input by '-', /dev/stdin, /dev/fd/N and /proc/self/fd/0. Only '-' is
    // reported as (standard input); the others are quoted as given. In the case without an output
    // option the clash is with output.txt, the report a plain run writes.
    const struct {
        std::string command;  // run by the shell, the program as "$0"
        const char* reason;
    } cases[] = {
        {"--costs - --best --write-design costs.txt < costs.txt",
         "the design file 'costs.txt' would overwrite the costs file (standard input)"},
        {"--costs /dev/fd/3 --best --write-design costs.txt 3< costs.txt",
         "the design file 'costs.txt' would overwrite the costs file '/dev/fd/3'"},
        {"--costs /dev/stdin --best --svg link.txt < costs.txt",
         "the chart 'link.txt' would overwrite the costs file '/dev/stdin'"},
        {"--costs - --frontier 5:10 --svg costs.txt < costs.txt",
         "the chart 'costs.txt' would overwrite the costs file (standard input)"},
        {"-i - --svg design.txt < design.txt",
         "the chart 'design.txt' would overwrite the input file (standard input)"},
        {"-i /proc/self/fd/0 < output.txt",
         "the report 'output.txt' would overwrite the input file '/proc/self/fd/0'"},
        {"--baseline /dev/stdin --summary --difference-map output.txt < output.txt",
         "the difference map 'output.txt' would overwrite the baseline file '/dev/stdin'"},
        {"-i design.txt --baseline /dev/fd/4 --summary --map output.txt 4< output.txt",
         "the map 'output.txt' would overwrite the baseline file '/dev/fd/4'"},
    };
    // output.txt exists beforehand with a valid design, so that it can be redirected as an input
    // and also be the name of an output.
    const auto prepare = [&](const fs::path& work) {
        writeFile(work / "costs.txt", costs);
        writeFile(work / "design.txt", design);
        writeFile(work / "output.txt", design);
        fs::create_symlink("costs.txt", work / "link.txt");
    };
    for (const auto& c : cases) {
        const TemporaryDirectory work;
        prepare(work.path());
        // The argument after the -c text becomes $0, so the program's path reaches the shell
        // without being pasted into the command, and the quotes keep a path with spaces whole. The
        // shell is needed for the redirections, and it ends with the program's status, which is
        // checked below.
        const ProgramRun run = runProgram(
            "/bin/sh", {"-c", "\"$0\" " + c.command, programPath().string()}, work.path());
        EXPECT_EQ(run.exitStatus, 2) << c.command;
        EXPECT_EQ(run.out, "") << c.command;
        EXPECT_EQ(run.err,
                  "habcalc: " + std::string(c.reason) + "\nRun 'habcalc --help' for usage.\n");
        // All three files are compared in every case, whichever was named. The shell opens them
        // with '<' for reading only, so any change would be the program's doing.
        EXPECT_EQ(readFile(work.path() / "costs.txt"), costs) << c.command;
        EXPECT_EQ(readFile(work.path() / "design.txt"), design) << c.command;
        EXPECT_EQ(readFile(work.path() / "output.txt"), design) << c.command;
    }
    // Redirected from another file, the same outputs are written.
    const TemporaryDirectory work;
    prepare(work.path());
    // The counterpart to the refusals: costs still come through standard input, here by way of
    // link.txt, but best.txt and best.svg are other files, so reading from a descriptor must not
    // by itself block writing.
    const ProgramRun run = runProgram(
        "/bin/sh",
        {"-c", "\"$0\" --costs - --best --write-design best.txt --svg best.svg < link.txt",
         programPath().string()},
        work.path());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(work.path() / "best.txt"));
    EXPECT_TRUE(fs::is_regular_file(work.path() / "best.svg"));
}

}  // namespace
}  // namespace habcalc::testing

// The search for the best design within a budget and the frontier, on the built program, over
// small fixed spaces (tests/e2e/cases/search/input/costs.txt) so that they run fast.
#include <gtest/gtest.h>

#include <algorithm>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSearchFiles{"bad-costs.txt", "costs.txt", "designs",
                                            "designs/narrow-temp.txt"};

std::function<void(const fs::path&)> leavesFixtureAnd(std::vector<std::string> written) {
    std::vector<std::string> files = kSearchFiles;
    files.insert(files.end(), written.begin(), written.end());
    std::sort(files.begin(), files.end());
    return leavesOnly(files);
}

void expectWellFormedXml(const fs::path& file) {
    const fs::path xmllint = "/usr/bin/xmllint";
    ASSERT_TRUE(fs::exists(xmllint)) << "xmllint (libxml2-utils) is needed to check the SVG";
    const ProgramRun check = runProgram(xmllint, {"--noout", file.string()}, file.parent_path());
    EXPECT_EQ(check.exitStatus, 0) << file << ": " << check.err;
}

TEST(Search, PrintsTheBestDesignReadablyAndAsRecords) {
    const GoldenRun cases[] = {
        // Beside the player's design: the differences and the cost against it.
        {.fixture = "search",
         .golden = "search_readable",
         .arguments = {"-i", "designs/narrow-temp.txt", "--costs", "costs.txt", "--best"},
         .checkDisk = leavesFixtureAnd({})},
        {.fixture = "search",
         .golden = "search_csv",
         .arguments = {"--costs", "costs.txt", "--best", "--format", "csv"},
         .checkDisk = leavesFixtureAnd({})},
        // --budget in place of the file's; a figure the search cannot prove is said so.
        {.fixture = "search",
         .golden = "search_json_not_proved",
         .arguments = {"--costs", "costs.txt", "--best", "average_habitable", "--budget", "163",
                       "--format", "json"},
         .checkDisk = leavesFixtureAnd({})},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

TEST(Frontier, PrintsATableRecordsAndAChart) {
    const GoldenRun cases[] = {
        // Past the space's dearest design: the table ends with it.
        {.fixture = "search",
         .golden = "frontier_table_chart",
         .arguments = {"--costs", "costs.txt", "--frontier", "160:176", "--svg", "frontier.svg"},
         .checkDisk =
             [](const fs::path& work) {
                 leavesFixtureAnd({"frontier.svg"})(work);
                 expectWellFormedXml(work / "frontier.svg");
             },
         .writtenFiles = {{"frontier.svg", "frontier.svg"}}},
        // Few designs: each named beside its point too.
        {.fixture = "search",
         .golden = "frontier_csv_named_points",
         .arguments = {"--costs", "costs.txt", "--frontier", "160:163", "--format", "csv", "--svg",
                       "few.svg"},
         .checkDisk =
             [](const fs::path& work) {
                 leavesFixtureAnd({"few.svg"})(work);
                 expectWellFormedXml(work / "few.svg");
             },
         .writtenFiles = {{"few.svg", "few.svg"}}},
        {.fixture = "search",
         .golden = "frontier_json",
         .arguments = {"--costs", "costs.txt", "--frontier", "165:167.5", "--best", "average",
                       "--format", "json"},
         .checkDisk = leavesFixtureAnd({})},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

// The shipped costs of designs/player-costs.txt in the work directory's designs/, so that the runs
// search the file a player finds.
void copyPlayerCosts(const fs::path& work) {
    const fs::path shipped =
        casesPath().parent_path().parent_path().parent_path() / "designs" / "player-costs.txt";
    fs::create_directory(work / "designs");
    fs::copy_file(shipped, work / "designs" / "player-costs.txt");
}

// Under the player's costs the best designs of nearby budgets differ past two decimals (at 120
// points in the third, at 250 points in the fifth and beyond, next to 100%): each list shows the
// figure in as many decimals as tell its rows apart (the best in the list of the closest too, and
// the frontier's points in their titles).
TEST(Search, TellsApartRowsThatDifferPastTwoDecimals) {
    const std::vector<std::string> files{"designs", "designs/player-costs.txt"};
    const GoldenRun cases[] = {
        {.fixture = "no_input",
         .golden = "search_rows_told_apart",
         .arguments = {"--costs", "designs/player-costs.txt", "--best", "--budget", "120"},
         .prepare = copyPlayerCosts,
         .checkDisk = leavesOnly(files)},
        {.fixture = "no_input",
         .golden = "search_rows_near_the_top",
         .arguments = {"--costs", "designs/player-costs.txt", "--best", "--budget", "250"},
         .prepare = copyPlayerCosts,
         .checkDisk = leavesOnly(files)},
        {.fixture = "no_input",
         .golden = "frontier_rows_told_apart",
         .arguments = {"--costs", "designs/player-costs.txt", "--frontier", "110:120", "--svg",
                       "frontier.svg"},
         .prepare = copyPlayerCosts,
         .checkDisk = leavesOnly({"designs", "designs/player-costs.txt", "frontier.svg"}),
         .writtenFiles = {{"frontier.svg", "frontier.svg"}}},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

// Under every answer a line says what it is: proved best, or every design within the budget alike
// when the best gives the lowest the figure can be (the cheapest shown); the best found for a
// figure no bound holds for, resting on few planets when it averages the habitable planets alone
// and few are habitable.
TEST(Search, SaysWhatTheAnswerIs) {
    const GoldenRun cases[] = {
        {.fixture = "no_input",
         .golden = "search_all_alike",
         .arguments = {"--best", "tenth_5", "--budget", "100"},
         .checkDisk = leavesOnly({})},
        {.fixture = "no_input",
         .golden = "search_few_planets",
         .arguments = {"--best", "average_habitable", "--budget", "100"},
         .checkDisk = leavesOnly({})},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

// With costs each listed change says what it costs or saves and its worth per point.
TEST(Sensitivity, WeighsTheKeyChangesByTheirCost) {
    runGolden(
        {.fixture = "search",
         .golden = "sensitivity_costs",
         .arguments = {"-i", "designs/narrow-temp.txt", "--sensitivity", "--costs", "costs.txt"},
         .checkDisk = leavesFixtureAnd({})});
}

// Any number of threads gives the same bytes.
TEST(Search, GivesTheSameOutputWithAnyNumberOfJobs) {
    const std::vector<std::vector<std::string>> commands{
        {"--costs", "costs.txt", "--best", "--format", "csv"},
        {"--costs", "costs.txt", "--best", "tenth_10", "-i", "designs/narrow-temp.txt"},
        {"--best", "--budget", "60"},
        {"--costs", "costs.txt", "--frontier", "150:180", "--svg", "/dev/stdout"},
    };
    for (const std::vector<std::string>& command : commands) {
        std::vector<std::string> outputs;
        for (const char* jobs : {"1", "2", "8"}) {
            const TemporaryDirectory work;
            fs::copy(casesPath() / "search" / "input", work.path(), fs::copy_options::recursive);
            std::vector<std::string> arguments = command;
            arguments.insert(arguments.end(), {"--jobs", jobs});
            const ProgramRun run = runProgram(programPath(), arguments, work.path());
            EXPECT_EQ(run.exitStatus, 0) << run.err;
            EXPECT_EQ(run.err, "");
            outputs.push_back(run.out);
        }
        EXPECT_FALSE(outputs[0].empty());
        EXPECT_EQ(outputs[1], outputs[0]) << command[1];
        EXPECT_EQ(outputs[2], outputs[0]) << command[1];
    }
}

// The design written as an input file reads back as the design found: its record, run from the
// file, is the search's record but for the name and the search's columns.
TEST(Search, WritesTheDesignAsAnInputFileThatReadsBack) {
    const TemporaryDirectory work;
    fs::copy(casesPath() / "search" / "input", work.path(), fs::copy_options::recursive);
    const ProgramRun search = runProgram(
        programPath(),
        {"--costs", "costs.txt", "--best", "--format", "csv", "--write-design", "input.txt"},
        work.path());
    ASSERT_EQ(search.exitStatus, 0) << search.err;
    EXPECT_EQ(readFile(work.path() / "input.txt"),
              "Grav 20 80\nTemp 32 68\nRad 15 85\nTerra -1 -1 -1\n");
    const ProgramRun reread = runProgram(programPath(), {"--format", "csv"}, work.path());
    ASSERT_EQ(reread.exitStatus, 0) << reread.err;
    // The rows after the header, without the line and the name (the first two fields).
    const auto firstRow = [](const std::string& csv) {
        const std::size_t start = csv.find('\n') + 1;
        const std::string row = csv.substr(start, csv.find('\n', start) - start);
        return row.substr(row.find(',', row.find(',') + 1));
    };
    const std::string found = firstRow(search.out);
    const std::string read = firstRow(reread.out);
    EXPECT_EQ(found.substr(0, read.size()), read);
    EXPECT_EQ(found.substr(read.size()), ",166,yes");
}

// What cannot be searched is refused with its reason, and nothing is written.
TEST(Search, RefusesWhatCannotBeSearched) {
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"--costs", "bad-costs.txt", "--best"},
         "habcalc: bad-costs.txt:3: budget: '12.345': a cost has at most two decimals\n"},
        {{"--costs", "missing.txt", "--best"},
         "habcalc: --costs: cannot read 'missing.txt': No such file or directory\n"},
        {{"--costs", "costs.txt", "--best", "--budget", "159.99", "--write-design", "best.txt"},
         "habcalc: no design the costs allow costs 159.99 points or less; the cheapest costs "
         "160 points\n"},
        {{"--costs", "costs.txt", "--frontier", "0:100"},
         "habcalc: no design the costs allow costs 100 points or less; the cheapest costs 160 "
         "points\n"},
        {{"--best", "habitable_percnt", "--budget", "10"},
         "habcalc: --best takes a figure in words (habitable, average, average habitable, "
         "marginal, "
         "useful, fine, good, purrfect) or as a column (habitable_percent, average, "
         "average_habitable, marginal_percent, useful_percent, fine_percent, good_percent, "
         "purrfect_percent, "
         "tenth_1, tenth_2, tenth_3, tenth_4, tenth_5, tenth_6, tenth_7, tenth_8, tenth_9, "
         "tenth_10), not 'habitable_percnt'; did you mean habitable_percent?\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"--best"},
         "habcalc: --best needs a budget: --budget POINTS, or a budget line in the costs file\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"--best", "--budget", "1.005"},
         "habcalc: --budget takes POINTS, points with at most two decimals up to 1000000000, not "
         "'1.005'\nRun 'habcalc --help' for usage.\n"},
        {{"--best", "--budget", "1000000000.01"},
         "habcalc: --budget takes POINTS, points with at most two decimals up to 1000000000, not "
         "'1000000000.01'\nRun 'habcalc --help' for usage.\n"},
        {{"--frontier", "50:40"},
         "habcalc: --frontier: FROM must not be above TO, as in 150:200, not '50:40'\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"--frontier", "0:100", "--best", "good_percent"},
         "habcalc: --frontier is proved only for habitable_percent, average, purrfect_percent "
         "and tenth_1 to tenth_10, not good_percent\nRun 'habcalc --help' for usage.\n"},
        {{"--frontier", "0:100", "--budget", "50"},
         "habcalc: --frontier and --budget cannot be used together\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"--best", "--budget", "50", "--sweep", "grav_bound_1=1:2"},
         "habcalc: --best and --sweep cannot be used together\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"--write-design", "best.txt", "--summary"},
         "habcalc: --write-design needs --best\nRun 'habcalc --help' for usage.\n"},
        {{"--costs", "costs.txt", "--summary"},
         "habcalc: --costs needs --best, --frontier or --sensitivity\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"-i", "designs/narrow-temp.txt", "--costs", "costs.txt", "--best", "--write-design",
          "designs/narrow-temp.txt"},
         "habcalc: the design file 'designs/narrow-temp.txt' would overwrite the input file "
         "'designs/narrow-temp.txt'\nRun 'habcalc --help' for usage.\n"},
        {{"--costs", "costs.txt", "--best", "--write-design", "costs.txt"},
         "habcalc: the design file 'costs.txt' would overwrite the costs file 'costs.txt'\n"
         "Run 'habcalc --help' for usage.\n"},
        {{"--costs", "-", "-i", "-", "--best"},
         "habcalc: standard input is named twice, by --input and --costs\n"
         "Run 'habcalc --help' for usage.\n"},
    };
    for (const auto& c : cases) {
        const TemporaryDirectory work;
        fs::copy(casesPath() / "search" / "input", work.path(), fs::copy_options::recursive);
        const ProgramRun run = runProgram(programPath(), c.arguments, work.path());
        EXPECT_EQ(run.exitStatus, 2) << c.arguments[1];
        EXPECT_EQ(run.out, "") << c.arguments[1];
        EXPECT_EQ(run.err, c.err);
        leavesFixtureAnd({})(work.path());
    }
}

}  // namespace
}  // namespace habcalc::testing

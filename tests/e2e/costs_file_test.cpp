// The costs file on the built program: every line is read whole as written, or the file is
// refused with the line at fault; nothing ends it early without a word.
#include <gtest/gtest.h>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

const std::string kWidths = "all width 0:0 100:100\n";

// The best design's line of a search's readable answer.
std::string bestLine(const std::string& out) {
    const std::size_t start = out.find("best (");
    return start == std::string::npos ? out : out.substr(start, out.find('\n', start) - start);
}

// A remark of 4,090 characters once ended the file there, so the line after it was never read.
TEST(CostsFile, ReadsTheLinesAfterALongRemark) {
    const TemporaryDirectory work;
    writeFile(work.path() / "costs.txt",
              kWidths + "budget 10 #" + std::string(4090, 'x') + "\ngrav_bound_1 20\n");
    const ProgramRun run =
        runProgram(programPath(), {"--costs", "costs.txt", "--best"}, work.path());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(bestLine(run.out).starts_with("best (Grav 20:")) << bestLine(run.out);
}

// Words were once cut at 41 characters before they were read: forty zeros and 10 read as 1, and
// the letters after a number went unseen.
TEST(CostsFile, ReadsEachWordWhole) {
    const std::string zeros(40, '0');
    const struct {
        std::string line;
        int exitStatus;
        std::string bestStart;
        std::string err;
    } cases[] = {
        {"grav_bound_1 " + zeros + "10", 0, "best (Grav 10:", ""},
        {"grav contains " + zeros + "5garbage", 2, "",
         "habcalc: costs.txt:3: grav contains: '" + zeros +
             "...' is not one: a value is from 0 to 100\n"},
        {"temp terraform 0:0 " + zeros + "100:100garbage", 2, "",
         "habcalc: costs.txt:3: temp terraform: '100garbage' is not one: a cost is a number of "
         "points with at most two decimals, such as 12.5\n"},
    };
    for (const auto& c : cases) {
        const TemporaryDirectory work;
        writeFile(work.path() / "costs.txt", kWidths + "budget 10\n" + c.line + "\n");
        const ProgramRun run =
            runProgram(programPath(), {"--costs", "costs.txt", "--best"}, work.path());
        EXPECT_EQ(run.exitStatus, c.exitStatus) << c.line;
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(bestLine(run.out).starts_with(c.bestStart)) << bestLine(run.out);
    }
}

// "No design is for sale" once said nothing of why: a part with no price, or limits that leave
// nothing. The search and the frontier say it alike.
TEST(CostsFile, SaysWhyNothingIsForSale) {
    const struct {
        std::string costs;
        std::string why;
    } cases[] = {
        {kWidths + "temp_bound_1 -1\n",
         "temp_bound_1 -1 and temp_bound_2 -1..100 leave Temp only immunity, which has no price"},
        {kWidths + "grav_bound_1 60\ngrav_bound_2 40\n",
         "grav_bound_1 60 and grav_bound_2 40 leave Grav no range"},
    };
    for (const auto& c : cases) {
        for (const std::vector<std::string>& search :
             {std::vector<std::string>{"--best", "--budget", "100"},
              std::vector<std::string>{"--frontier", "0:100"}}) {
            const TemporaryDirectory work;
            writeFile(work.path() / "costs.txt", c.costs);
            std::vector<std::string> arguments{"--costs", "costs.txt"};
            arguments.insert(arguments.end(), search.begin(), search.end());
            const ProgramRun run = runProgram(programPath(), arguments, work.path());
            EXPECT_EQ(run.exitStatus, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "habcalc: no design is for sale under the costs: " + c.why + "\n");
        }
    }
}

// A spreadsheet's export separates its cells with commas or semicolons: the file reads as with
// blanks, so the search gives what it gives for the same costs written with blanks.
TEST(CostsFile, ReadsCellsSeparatedByCommasAndSemicolons) {
    runGolden({.fixture = "costs_file",
               .golden = "costs_separated",
               .arguments = {"--costs", "spreadsheet-costs.txt", "--best"}});
    runGolden({.fixture = "costs_file",
               .golden = "search_csv",
               .arguments = {"--costs", "spreadsheet-costs.txt", "--best", "--format", "csv"}});
}

// A decimal comma is no separator between two numbers: the line is refused, saying to write a
// point.
TEST(CostsFile, RefusesADecimalComma) {
    runGolden({.fixture = "costs_file",
               .golden = "costs_decimal_comma",
               .arguments = {"--costs", "decimal-comma-costs.txt", "--best"},
               .exitStatus = 2});
}

// A home world that must stay habitable: the best design under the costs that keeps it so, which
// --planet then scores above 0.
TEST(CostsFile, KeepsThePlanetsLivedOnHabitable) {
    runGolden(
        {.fixture = "costs_file",
         .golden = "costs_live_on",
         .arguments = {"--costs", "live-on-costs.txt", "--best", "--write-design", "best.txt"},
         .writtenFiles = {{"best.txt", "best.txt"}}});
    const TemporaryDirectory work;
    const fs::path best = casesPath() / "costs_live_on" / "expected" / "best.txt";
    const ProgramRun planet =
        runProgram(programPath(), {"--planet", "50", "33", "16", "-i", best.string()}, work.path());
    const std::size_t value = planet.out.rfind("Value: ");
    ASSERT_NE(value, std::string::npos) << planet.out;
    EXPECT_GT(std::stoi(planet.out.substr(value + 7)), 0) << planet.out;
}

// Empty lines without end on standard input are read up to the limit, then refused.
TEST(CostsFile, RefusesStandardInputThatNeverEnds) {
    const TemporaryDirectory work;
    const ProgramRun run = runProgram(
        "/bin/sh", {"-c", "yes '' | \"$0\" --costs - --best", programPath().string()}, work.path());
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "habcalc: standard input:1048577: the text goes on past 1 MiB, more than a costs "
              "file may hold\n");
}

}  // namespace
}  // namespace habcalc::testing

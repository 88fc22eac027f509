// The batch on the built program: line ends of every kind, a byte order mark, lines with extra
// numbers, standard input as "-", and a batch file that cannot be read.
#include <gtest/gtest.h>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

// A batch as an editor may save it: a byte order mark before the first line, a comment holding
// nine numbers, a blank line, and a line with eleven numbers.
const std::vector<std::string> kLines{
    "\xEF\xBB\xBF# designs, nine numbers each: 1 2 3 4 5 6 7 8 9",
    "15 85 -1 -1 10 90 5 0 0",
    "30 70 30 70 30 70 0 0 0",
    "",
    "0 100 0 100 0 100 0 0 0 7 7",
};

std::string joinedBy(const std::string& end) {
    std::string text;
    for (const std::string& line : kLines) {
        text += line + end;
    }
    return text;
}

TEST(Batch, ReadsEveryKindOfLineEndAndSkipsAByteOrderMark) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(std::string(end) == "\n" ? "LF" : std::string(end) == "\r" ? "CR" : "CRLF");
        runGolden({.fixture = "no_input",
                   .golden = "batch_line_ends",
                   .arguments = {"--batch", "profiles.txt"},
                   .prepare = [end](const fs::path& work) {
                       writeFile(work / "profiles.txt", joinedBy(end));
                   }});
    }
}

TEST(Batch, ReadsStandardInputForADash) {
    runGolden({.fixture = "batch",
               .golden = "batch_from_standard_input",
               .arguments = {"--batch", "-"},
               .standardInput = "profiles.txt",
               .exitStatus = 1});
}

TEST(Batch, RefusesABatchFileThatCannotBeReadWithoutAUsageHint) {
    for (const UnreadablePath& c : unreadablePaths()) {
        const TemporaryDirectory work;
        c.prepare(work.path());
        const ProgramRun run = runProgram(programPath(), {"--batch", c.name}, work.path());
        EXPECT_EQ(run.exitStatus, 2) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err, "habcalc: could not open --batch file '" + std::string(c.name) +
                               "': " + c.reason + "\n");
    }
}

TEST(SlowBatch, StopsAtALineThatNeverEnds) {
    const TemporaryDirectory work;
    fs::create_symlink("/dev/zero", work.path() / "profiles.txt");
    const ProgramRun run = runProgram(programPath(), {"--batch", "profiles.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    const std::string rows = readFile(casesPath() / "batch" / "expected" / "stdout.txt");
    EXPECT_EQ(run.out, rows.substr(0, rows.find('\n') + 1));  // the header alone
    EXPECT_EQ(run.err, "profiles.txt:1: skipped, longer than 1 GiB; no line after it is read\n");
}

}  // namespace
}  // namespace habcalc::testing

// The batch on the built program: line ends of every kind, a byte order mark, lines with extra
// numbers, standard input as "-", a batch file that cannot be read, rows that come as the lines
// do on a pipe and a terminal, and a sorted batch read in every way.
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>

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

// The rows of `text` as the program writes them for a batch file, and its errors.
ProgramRun runOnFile(const std::string& text, std::vector<std::string> options = {}) {
    const TemporaryDirectory work;
    writeFile(work.path() / "profiles.txt", text);
    options.insert(options.begin(), {"--batch", "profiles.txt"});
    return runProgram(programPath(), options, work.path());
}

// A caller that sends a line and waits for its row before it sends the next gets each row while
// the next line has not come, with any number of jobs.
TEST(Batch, WritesEachRowBeforeTheNextLineComesOnAPipe) {
    const std::vector<std::string> lines{"10 90 15 85 10 90 5 5 5 # one\n", "# a remark\n",
                                         "30 70 30 70 30 70 0 0 0 # two\n"};
    const ProgramRun whole = runOnFile(lines[0] + lines[1] + lines[2]);
    ASSERT_EQ(whole.exitStatus, 0);
    const std::string header = whole.out.substr(0, whole.out.find('\n') + 1);
    const std::string firstRow = whole.out.substr(0, whole.out.find("\n", header.size()) + 1);
    for (const char* jobs : {"1", "2", "8"}) {
        SCOPED_TRACE(std::string(jobs) + " jobs");
        const TemporaryDirectory work;
        const Conversation run = converseOverPipes(
            programPath(), {"--batch", "-", "--jobs", jobs}, work.path(),
            {{"", header}, {lines[0], firstRow}, {lines[1] + lines[2], whole.out}});
        EXPECT_EQ(run.stall, std::nullopt)
            << "the row of the line sent in this step never came: it waits for the next line";
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out, whole.out);
        EXPECT_EQ(run.err, "");
    }
}

// The output as a terminal shows it: each line end a carriage return and a line feed.
std::string onTerminal(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return shown;
}

// Lines typed at a terminal get their rows as they are typed, whatever name standard input is
// given by.
TEST(Batch, WritesEachRowAsItsLineIsTypedAtATerminal) {
    const std::string line = "10 90 15 85 10 90 5 5 5 # one\n";
    const ProgramRun whole = runOnFile(line);
    ASSERT_EQ(whole.exitStatus, 0);
    const std::string header = whole.out.substr(0, whole.out.find('\n') + 1);
    const std::string transcript = onTerminal(header + line + whole.out.substr(header.size()));
    for (const char* name : {"-", "/dev/stdin", "/dev/fd/0", "/dev/tty"}) {
        for (const std::vector<std::string>& jobs :
             {std::vector<std::string>{}, std::vector<std::string>{"--jobs", "8"}}) {
            SCOPED_TRACE(std::string(name) + (jobs.empty() ? "" : " --jobs 8"));
            std::vector<std::string> arguments{"--batch", name};
            arguments.insert(arguments.end(), jobs.begin(), jobs.end());
            const TemporaryDirectory work;
            const Conversation run =
                converseOnTerminal(programPath(), arguments, work.path(),
                                   {{"", onTerminal(header)}, {line, transcript}, {"\x04", ""}});
            EXPECT_EQ(run.stall, std::nullopt)
                << "the row of the line typed in this step never came before the end of input";
            EXPECT_EQ(run.exitStatus, 0);
            EXPECT_EQ(run.out, transcript);
            EXPECT_EQ(run.err, "");
        }
    }
}

// A pipe holding `text`, whole, whose writing end is closed: the reading end.
int pipeHolding(const std::string& text) {
    int ends[2];
    if (pipe(ends) != 0 ||
        write(ends[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        throw std::runtime_error("could not fill a pipe");
    }
    close(ends[1]);
    return ends[0];
}

// A sorted batch writes the same bytes whether it reads a file or standard input (a file or a
// pipe), with any number of jobs: those of its golden files for the readable lines, and the
// one-job run's on a file for CSV.
TEST(Batch, SortsTheSameFromAFileOrStandardInputWithAnyJobs) {
    const fs::path cases = casesPath();
    const std::string text = readFile(cases / "batch_named" / "input" / "profiles.txt");
    const std::string summaryRows = readFile(cases / "batch_sorted" / "expected" / "stdout.txt");
    const std::string summaryErrors = readFile(cases / "batch_sorted" / "expected" / "stderr.txt");
    const ProgramRun csv = runOnFile(text, {"--sort", "average", "--jobs", "1"});
    ASSERT_EQ(csv.exitStatus, 1);
    const struct {
        std::vector<std::string> options;
        std::string rows;
    } formats[] = {{{"--sort", "habitable_percent", "--summary"}, summaryRows},
                   {{"--sort", "average"}, csv.out}};
    for (const auto& format : formats) {
        for (const char* from : {"a file", "standard input from a file", "a pipe"}) {
            for (const char* jobs : {"1", "2", "8"}) {
                SCOPED_TRACE(format.options.back() + " from " + from + ", " + jobs + " jobs");
                const TemporaryDirectory work;
                writeFile(work.path() / "profiles.txt", text);
                const bool named = std::string(from) == "a file";
                std::vector<std::string> arguments{"--batch", named ? "profiles.txt" : "-",
                                                   "--jobs", jobs};
                arguments.insert(arguments.end(), format.options.begin(), format.options.end());
                ProgramSetup setup{.standardInput = work.path() / "profiles.txt"};
                if (std::string(from) == "a pipe") {
                    setup.standardInputDescriptor = pipeHolding(text);
                }
                const ProgramRun run = runProgram(programPath(), arguments, work.path(), setup);
                if (setup.standardInputDescriptor >= 0) {
                    close(setup.standardInputDescriptor);
                }
                std::string errors = summaryErrors;
                for (std::size_t at = 0;
                     !named && (at = errors.find("profiles.txt", at)) != std::string::npos;) {
                    errors.replace(at, std::string("profiles.txt").size(), "standard input");
                }
                EXPECT_EQ(run.exitStatus, 1);
                EXPECT_EQ(run.out, format.rows);
                EXPECT_EQ(run.err, errors);
                EXPECT_EQ(entriesOf(work.path()), std::vector<std::string>{"profiles.txt"});
            }
        }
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

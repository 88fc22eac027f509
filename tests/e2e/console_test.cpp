// Standard input and output on the built program: a console that fails or goes away is named
// and costs no report file, the pause reads only a terminal, and every mode says by its status
// when its output was lost.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrompt = "Press any key to continue . . .";

struct FixtureWork {
    TemporaryDirectory directory;
    explicit FixtureWork(const std::string& fixture) {
        const fs::path input = casesPath() / fixture / "input";
        if (fs::exists(input)) {
            fs::copy(input, directory.path(), fs::copy_options::recursive);
        }
    }
};

struct LostOutput {
    StandardOutput output;
    const char* name;
    const char* reason;
};

constexpr LostOutput kLostOutputs[] = {
    {StandardOutput::kPipeWithoutReader, "a pipe whose reader left", "Broken pipe"},
    {StandardOutput::kFullDevice, "a full device", "No space left on device"},
    {StandardOutput::kClosed, "a closed descriptor", "Bad file descriptor"},
};

TEST(Console, StillWritesBothReportsWhenTheConsoleIsLost) {
    const fs::path golden = casesPath() / "typical" / "expected";
    for (const LostOutput& lost : kLostOutputs) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{}, std::vector<std::string>{"--no-pause"}}) {
            SCOPED_TRACE(std::string(lost.name) + (arguments.empty() ? "" : ", --no-pause"));
            const FixtureWork work("typical");
            const ProgramRun run = runProgram(programPath(), arguments, work.directory.path(),
                                              {.standardOutput = lost.output});
            EXPECT_EQ(run.signal, 0);
            EXPECT_EQ(run.exitStatus, 1);
            EXPECT_EQ(run.err, std::string("habcalc: could not write to standard output: ") +
                                   lost.reason + "\n");
            EXPECT_EQ(readFile(work.directory.path() / "output.csv"),
                      readFile(golden / "output.csv"));
            EXPECT_EQ(readFile(work.directory.path() / "output.txt"),
                      readFile(golden / "output.txt"));
        }
    }
}

TEST(Console, FailsEveryModeWhoseStandardOutputIsLost) {
    const struct {
        const char* fixture;
        std::vector<std::string> arguments;
    } modes[] = {
        {"batch", {"--batch", "profiles.txt"}},
        {"planet_explain", {"--planet", "32", "41", "42"}},
        {"no_input", {"--help"}},
        {"no_input", {"--version"}},
    };
    for (const auto& mode : modes) {
        for (const LostOutput& lost : kLostOutputs) {
            SCOPED_TRACE(mode.arguments[0] + " to " + lost.name);
            const FixtureWork work(mode.fixture);
            const ProgramRun run = runProgram(programPath(), mode.arguments, work.directory.path(),
                                              {.standardOutput = lost.output});
            EXPECT_EQ(run.signal, 0);
            EXPECT_EQ(run.exitStatus, 1);
            // The batch stops at its first row, before the lines it would skip.
            EXPECT_EQ(run.err, std::string("habcalc: could not write to standard output: ") +
                                   lost.reason + "\n");
        }
    }
}

TEST(Console, LeavesStandardInputThatIsNoTerminalUnread) {
    // Standard input shares its offset with the caller, who reads on where the program stopped.
    const FixtureWork work("typical");
    const fs::path list = work.directory.path() / "list.txt";
    writeFile(list, "first\nsecond\n");
    const int caller = open(list.c_str(), O_RDONLY);
    ASSERT_GE(caller, 0);

    const ProgramRun run =
        runProgram(programPath(), {}, work.directory.path(), {.standardInputDescriptor = caller});

    EXPECT_EQ(lseek(caller, 0, SEEK_CUR), 0);
    close(caller);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.out.ends_with(std::string(kPrompt) + "\n"));
    EXPECT_EQ(run.err, "");
}

TEST(Console, WaitsForAKeyOnATerminalAndShowsThePromptThere) {
    const fs::path golden = casesPath() / "typical" / "expected";
    {
        SCOPED_TRACE("standard output to a file");
        const FixtureWork work("typical");
        const TerminalRun run =
            runOnTerminal(programPath(), {}, work.directory.path(), false, kPrompt, 'x');
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_TRUE(run.out.ends_with(std::string(kPrompt) + "\n"));
        EXPECT_EQ(run.err, std::string(kPrompt) + "\n");
        EXPECT_EQ(readFile(work.directory.path() / "output.csv"), readFile(golden / "output.csv"));
    }
    {
        SCOPED_TRACE("standard output on the terminal");
        const FixtureWork work("typical");
        const TerminalRun run =
            runOnTerminal(programPath(), {}, work.directory.path(), true, kPrompt, 'x');
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_NE(run.terminal.find(kPrompt), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

// What a terminal's line shows once all of `written` is written on it: a carriage return goes
// back to the line's start, and each character overwrites the one under it.
std::string lineShown(const std::string& written) {
    std::string line;
    std::size_t column = 0;
    for (const char c : written) {
        if (c == '\r') {
            column = 0;
            continue;
        }
        if (column < line.size()) {
            line[column] = c;
        } else {
            line += c;
        }
        ++column;
    }
    return line;
}

bool blank(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

// The search's status line on a terminal's standard error says what the search does and how far
// it is, and is taken away when the search ends, and when an ending signal ends the program in
// the middle of it, which then ends by that signal.
TEST(Console, TakesTheStatusLineAwayWhenTheSearchEndsOrIsEnded) {
    {
        SCOPED_TRACE("to its end");
        const TemporaryDirectory work;
        const ErrorTerminalRun run =
            runWithErrorOnTerminal(programPath(), {"--best", "--budget", "60"}, work.path(), "", 0);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_NE(run.terminal.find("habcalc: finding the best design: "), std::string::npos);
        EXPECT_TRUE(blank(lineShown(run.terminal))) << run.terminal;
        EXPECT_NE(run.out.find("The best habitable within 60 points"), std::string::npos);
    }
    const std::string status = "habcalc: finding the best design of each budget: ";
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TemporaryDirectory work;
        // Seconds of work, so the signal comes while it runs.
        const ErrorTerminalRun run =
            runWithErrorOnTerminal(programPath(), {"--best", "tenth_5", "--frontier", "0:300"},
                                   work.path(), status, signal);
        EXPECT_EQ(run.signal, signal);
        EXPECT_NE(run.terminal.find(status), std::string::npos);
        EXPECT_TRUE(blank(lineShown(run.terminal))) << run.terminal;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace habcalc::testing

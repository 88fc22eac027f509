// The examples that the README, the usage text and the man page show run as written: each
// command succeeds with nothing on standard error, and prints what the README shows after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/docs/shell_examples.h"
#include "tests/e2e/program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = HABCALC_SOURCE_DIR;

// The command in a POSIX shell with the built program first on PATH, as an installed one is.
ProgramRun runShell(const std::string& command, const fs::path& work) {
    const std::string programDir = fs::path(HABCALC_PROGRAM).parent_path().string();
    return runProgram("/bin/sh",
                      {"-c", "PATH='" + programDir + "':\"$PATH\"; export PATH; " + command}, work);
}

void expectRunsAsShown(const ShellExample& example, const std::string& document,
                       const fs::path& work) {
    const std::string where =
        document + ":" + std::to_string(example.line) + ": " + example.command;
    const ProgramRun run = runShell(example.command, work);
    EXPECT_EQ(run.exitStatus, 0) << where << "\n" << run.err;
    EXPECT_EQ(run.err, "") << where;
    if (!example.output.empty()) {
        EXPECT_EQ(run.out, example.output) << where;
    }
}

std::string usage() {
    const TemporaryDirectory work;
    return runProgram(HABCALC_PROGRAM, {"--help"}, work.path()).out;
}

// The README's commands run in turn from the repository root; a copy of what they use keeps
// their files out of the source tree.
TEST(DocumentedExamples, ReadmeCommandsRunAsShown) {
    const std::vector<ShellExample> examples = markdownExamples(readFile(kSourceDir / "README.md"));
    ASSERT_FALSE(examples.empty()) << "no '$ ' commands found in README.md";
    const TemporaryDirectory work;
    for (const char* shipped : {"designs", "sample"}) {
        fs::copy(kSourceDir / shipped, work.path() / shipped, fs::copy_options::recursive);
    }
    for (const ShellExample& example : examples) {
        expectRunsAsShown(example, "README.md", work.path());
    }
}

// The usage text says to run its examples in a copy of the example designs.
TEST(DocumentedExamples, UsageCommandsRunInTheDesignsFolder) {
    const std::vector<ShellExample> examples = usageExamples(usage());
    ASSERT_FALSE(examples.empty()) << "no examples found in habcalc --help";
    for (const ShellExample& example : examples) {
        const TemporaryDirectory work;
        fs::copy(kSourceDir / "designs", work.path(), fs::copy_options::recursive);
        expectRunsAsShown(example, "habcalc --help", work.path());
    }
}

TEST(DocumentedExamples, ManPageShowsTheUsageCommands) {
    const std::vector<ShellExample> manPage = manPageExamples(readFile(HABCALC_MAN_PAGE));
    for (const ShellExample& example : usageExamples(usage())) {
        EXPECT_TRUE(std::any_of(
            manPage.begin(), manPage.end(),
            [&example](const ShellExample& shown) { return shown.command == example.command; }))
            << "the EXAMPLES of the man page lack: " << example.command;
    }
}

}  // namespace
}  // namespace habcalc::testing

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
    // Built by appending: "literal" + std::string sets off a false -Wrestrict in optimized g++ 12.
    std::string script = "PATH='";
    script += fs::path(HABCALC_PROGRAM).parent_path().string();
    script += "':\"$PATH\"; export PATH; ";
    script += command;
    return runProgram("/bin/sh", {"-c", script}, work);
}

void expectRunsAsShown(const ShellExample& example, const std::string& document,
                       const fs::path& work) {
    const std::string where =
        document + ":" + std::to_string(example.line) + ": " + example.command;
    const ProgramRun run = runShell(example.command, work);
    EXPECT_EQ(run.exitStatus, 0) << where << "\n" << run.err;
    EXPECT_EQ(run.err, "") << where;
    if (!example.output.empty()) {
        EXPECT_TRUE(matchesShownOutput(run.out, example.output)) << where << "\nshown:\n"
                                                                 << example.output << "printed:\n"
                                                                 << run.out;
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

// The usage text says to run its examples in a folder that holds the example designs.
TEST(DocumentedExamples, UsageCommandsRunBesideTheDesigns) {
    std::vector<ShellExample> examples = usageExamples(usage());
    ASSERT_FALSE(examples.empty()) << "no examples found in habcalc --help";
    const std::vector<ShellExample> optionExamples = usageOptionExamples(usage());
    examples.insert(examples.end(), optionExamples.begin(), optionExamples.end());
    for (const ShellExample& example : examples) {
        const TemporaryDirectory work;
        fs::copy(kSourceDir / "designs", work.path() / "designs", fs::copy_options::recursive);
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

// The reader and the matcher on a small document: continued commands, shortened lines, and
// output that differs in a line, in the number of lines or in the final line break.
TEST(ShellExamples, ReadContinuedCommandsAndMatchShortenedLines) {
    const std::vector<ShellExample> examples = markdownExamples(
        "Text\n"
        "\n"
        "    $ habcalc --summary \\\n"
        "          --svg a.svg\n"
        "    one line that goes on...\n"
        "\n"
        "    second\n"
        "\n"
        "More text\n"
        "    $ true\n");
    ASSERT_EQ(examples.size(), 2u);
    EXPECT_EQ(examples[0].line, 3u);
    EXPECT_EQ(examples[0].command, "habcalc --summary \\\n      --svg a.svg");
    EXPECT_EQ(examples[0].output, "one line that goes on...\n\nsecond\n");
    EXPECT_EQ(examples[1].command, "true");
    EXPECT_EQ(examples[1].output, "");

    const struct {
        const char* printed;
        bool matches;
    } rows[] = {
        {"one line that goes on and on\n\nsecond\n", true},
        {"one line that goes on\n\nsecond\n", true},
        {"one line that went on\n\nsecond\n", false},
        {"one line that goes on\n\nsecond\nthird\n", false},
        {"one line that goes on\n\nsecond", false},
        {"one line that goes on\n\nsecond!\n", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(matchesShownOutput(row.printed, examples[0].output), row.matches)
            << "printed: " << row.printed;
    }
}

}  // namespace
}  // namespace habcalc::testing

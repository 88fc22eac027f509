// The examples that the documents, the usage text and the man page show run as written: each
// command succeeds with nothing on standard error, and prints what the document shows after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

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

// The Markdown documents whose "$ " commands run as written. Each document's commands run in
// turn from the repository root, which a copy of what they use stands in for, so that their
// files stay out of the source tree.
const char* const kMarkdownDocuments[] = {
    "README.md", "docs/usage.md", "docs/performance.md", "docs/development.md", "web/README.md",
};

void copyShippedFolders(const fs::path& work) {
    for (const char* shipped : {"designs", "sample"}) {
        fs::copy(kSourceDir / shipped, work / shipped, fs::copy_options::recursive);
    }
}

class MarkdownDocument : public ::testing::TestWithParam<const char*> {};

TEST_P(MarkdownDocument, CommandsRunAsShown) {
    const std::string document = GetParam();
    const std::vector<ShellExample> examples = markdownExamples(readFile(kSourceDir / document));
    ASSERT_FALSE(examples.empty()) << "no '$ ' commands found in " << document;
    const TemporaryDirectory work;
    copyShippedFolders(work.path());
    for (const ShellExample& example : examples) {
        expectRunsAsShown(example, document, work.path());
    }
}

// The test's name is the document's path with '_' for each character that is not a letter or a
// digit: docs_usage_md.
std::string documentTestName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(DocumentedExamples, MarkdownDocument,
                         ::testing::ValuesIn(kMarkdownDocuments), documentTestName);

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

// The man page's examples run in a copy of the installed documentation folder, which its first
// example makes and a copy of the designs stands in for here.
TEST(DocumentedExamples, ManPageCommandsRunBesideTheDesigns) {
    const std::vector<ShellExample> examples = manPageExamples(readFile(HABCALC_MAN_PAGE));
    ASSERT_GE(examples.size(), 2u) << "no examples found in " HABCALC_MAN_PAGE;
    EXPECT_TRUE(examples.front().command.starts_with("cp -r /usr/share/doc/habcalc "))
        << "the man page's first example should copy the documentation folder, not: "
        << examples.front().command;
    for (auto example = examples.begin() + 1; example != examples.end(); ++example) {
        const TemporaryDirectory work;
        fs::copy(kSourceDir / "designs", work.path() / "designs", fs::copy_options::recursive);
        expectRunsAsShown(*example, "habcalc.1", work.path());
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

// The built bash completion in a bash without the bash-completion package: what it offers after
// the typed words.
#include <gtest/gtest.h>

#include "tests/docs/text_lines.h"
#include "tests/e2e/program_run.h"

namespace habcalc::testing {
namespace {

// What the completion offers for the last of `words` (the word being typed), in `work`.
std::vector<std::string> offered(const std::string& words, const std::filesystem::path& work) {
    // The words are pasted into the array unquoted, so bash itself splits them and turns '' into
    // an empty word. For "--planet 1 ''" the array holds four words with habcalc, and COMP_CWORD
    // is 3, the index of the empty one. Sorting makes the result independent of the order in
    // COMPREPLY.
    const std::string script = "source '" HABCALC_BASH_COMPLETION
                               "' || exit 1\n"
                               "COMP_WORDS=(habcalc " +
                               words +
                               ")\n"
                               "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                               "_habcalc\n"
                               "printf '%s\\n' \"${COMPREPLY[@]}\" | sort\n";
    // Without the startup files, no completion set up on the machine can take part.
    const ProgramRun run = runProgram("/bin/bash", {"--norc", "--noprofile", "-c", script}, work);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::string> lines = linesOf(run.out);
    // For an empty COMPREPLY printf still prints one line break, which would otherwise count as an
    // offer of "".
    std::erase(lines, "");
    return lines;
}

TEST(BashCompletion, OffersOptionsFilesAndWordsWithoutTheCompletionPackage) {
    const TemporaryDirectory work;
    // One file that ends in .svg, one that does not and one folder tell the rows for -i, --svg and
    // -o apart.
    writeFile(work.path() / "chart.svg", "");
    writeFile(work.path() / "input.txt", "");
    std::filesystem::create_directory(work.path() / "designs");
    // The expected words stand in sorted order, as offered() returns them.
    const struct {
        std::string words;
        std::vector<std::string> expected;
    } rows[] = {
        {"--fo", {"--format"}},
        {"--format ''", {"csv", "json"}},
        {"--grav i", {"immune"}},
        {"--rad ''", {"immune"}},
        {"-i ''", {"chart.svg", "designs", "input.txt"}},
        {"--svg ''", {"chart.svg", "designs"}},
        {"-o ''", {"designs"}},
        {"--planet 1 ''", {}},
        {"--planet 1 2 3 --no-p", {"--no-pause"}},
        {"--terra ''", {}},
        {"--sort tenth_1", {"tenth_1", "tenth_10"}},
        {"--sensitivity ave", {"average", "average_habitable"}},
        {"--sensitivity --no-p", {"--no-pause"}},
        {"--sweep grav", {"grav_bound_1=", "grav_bound_2=", "grav_terraform="}},
        {"--difference-map ''", {"chart.svg", "designs"}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(offered(row.words, work.path()), row.expected) << row.words;
    }
}

}  // namespace
}  // namespace habcalc::testing

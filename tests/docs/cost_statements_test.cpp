// The costs file's statements are listed wherever a player looks for them, each with its example,
// so that none of the documents falls behind when a statement is added.
#include "explore/costs/cost_statements.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/docs/text_lines.h"
#include "tests/e2e/program_run.h"

namespace habcalc::testing {
namespace {

std::string quotedCode(std::string_view text) {
    std::string quoted(1, '`');
    quoted += text;
    quoted += '`';
    return quoted;
}

// As the man page writes text: each hyphen escaped.
std::string roffText(std::string_view text) {
    std::string roff;
    for (const char c : text) {
        roff += c == '-' ? "\\-" : std::string(1, c);
    }
    return roff;
}

// A row of the usage guide's table: the statement's form and its example, each as code.
TEST(CostStatements, UsageGuideListsEachWithItsExample) {
    const std::vector<std::string> lines =
        linesOf(readFile(std::string(HABCALC_SOURCE_DIR) + "/docs/usage.md"));
    for (const CostStatement& statement : costStatements()) {
        EXPECT_TRUE(
            std::any_of(lines.begin(), lines.end(),
                        [&](const std::string& line) {
                            return line.find(quotedCode(statement.form)) != std::string::npos &&
                                   line.find(quotedCode(statement.example)) != std::string::npos;
                        }))
            << "docs/usage.md lacks a line with " << quotedCode(statement.form) << " and "
            << quotedCode(statement.example);
    }
}

TEST(CostStatements, UsageAndManPageListEachWithItsExample) {
    const TemporaryDirectory work;
    const std::string usage = runProgram(HABCALC_PROGRAM, {"--help"}, work.path()).out;
    const std::string manPage = readFile(HABCALC_MAN_PAGE);
    for (const CostStatement& statement : costStatements()) {
        EXPECT_NE(usage.find("For example: " + std::string(statement.example)), std::string::npos)
            << "habcalc --help lacks " << statement.example;
        EXPECT_NE(manPage.find(".B \"" + roffText(statement.form) + "\""), std::string::npos)
            << "the man page lacks " << statement.form;
        EXPECT_NE(manPage.find(".B \"" + roffText(statement.example) + "\""), std::string::npos)
            << "the man page lacks " << statement.example;
    }
}

}  // namespace
}  // namespace habcalc::testing

// The man page and the usage text list the same options, so that neither falls behind when an
// option is added or dropped.
#include <gtest/gtest.h>

#include "tests/docs/option_lists.h"
#include "tests/e2e/program_run.h"

namespace habcalc::testing {
namespace {

// Each name gets a space before it, so the list can follow the colon of a failure message
// directly.
std::string joinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += ' ';
        text += name;
    }
    return text;
}

std::vector<std::string> programUsageOptions() {
    const TemporaryDirectory work;
    const ProgramRun run = runProgram(HABCALC_PROGRAM, {"--help"}, work.path());
    // EXPECT and not ASSERT, because a fatal assertion can only return from a function whose
    // return type is void.
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    return usageOptions(run.out);
}

std::vector<std::string> installedManPageOptions() {
    return manPageOptions(readFile(HABCALC_MAN_PAGE));
}

// Guards against a reader that finds nothing, which would make the comparisons pass vacuously.
void expectHelpAndVersion(const std::vector<std::string>& names, const char* source) {
    // A reader that returned an empty list would leave all three names missing and fail here.
    EXPECT_TRUE(missingNames({"-h", "--help", "--version"}, names).empty())
        << source << " lists:" << joinedNames(names);
}

TEST(ManPage, ListsEveryOptionOfTheUsage) {
    const std::vector<std::string> usage = programUsageOptions();
    expectHelpAndVersion(usage, "the usage");
    // Comparing with an empty list, rather than testing empty(), makes a failure print the names
    // that are missing.
    EXPECT_EQ(missingNames(usage, installedManPageOptions()), std::vector<std::string>{})
        << "options of habcalc --help missing from the OPTIONS section of " HABCALC_MAN_PAGE;
}

TEST(ManPage, ListsNoOptionTheProgramLacks) {
    const std::vector<std::string> manPage = installedManPageOptions();
    expectHelpAndVersion(manPage, "the man page");
    // The same comparison with the sides swapped: missingNames looks in one direction only, so it
    // takes both tests to show that the lists agree.
    EXPECT_EQ(missingNames(manPage, programUsageOptions()), std::vector<std::string>{})
        << "options of the man page that habcalc --help does not list";
}

// The readers on small texts: an option missing from either side is named.
TEST(OptionLists, NameTheOptionsOneSideLacks) {
    // Names that must not be picked up: --batch stands only on a wrapped help line, indented far
    // deeper than an option line, and --no-pause only after the blank line that ends the options.
    const std::string usage =
        "Usage: habcalc [options]\n"
        "\n"
        "Options:\n"
        "  -h, --help              Show this help and exit.\n"
        "  -i, --input FILE        Read the profile from FILE, not input.txt; see also\n"
        "                          --svg FILE and --batch FILE.\n"
        "      --svg FILE          Also write a chart.\n"
        "\n"
        "Examples:\n"
        "  habcalc --no-pause\n";
    // Here --planet comes before the OPTIONS section and --batch after it, while --svg stands in
    // the text of an item and not on the line after .TP, so none of the three counts as listed.
    const std::string manPage =
        ".SH SYNOPSIS\n"
        ".B habcalc \\-\\-planet\n"
        ".SH OPTIONS\n"
        ".TP\n"
        ".BR \\-h \", \" \\-\\-help\n"
        "Show the usage.\n"
        ".TP\n"
        ".BR \\-i \", \" \\-\\-input \" \\fIFILE\\fR\"\n"
        "Read the profile from FILE; see\n"
        ".B \\-\\-svg .\n"
        ".TP\n"
        ".BI \\-\\-no\\-pause\n"
        "Do not wait.\n"
        ".SH FILES\n"
        ".TP\n"
        ".B \\-\\-batch\n";
    const std::vector<std::string> expectedUsage{"-h", "--help", "-i", "--input", "--svg"};
    const std::vector<std::string> expectedManPage{"-h", "--help", "-i", "--input", "--no-pause"};
    EXPECT_EQ(usageOptions(usage), expectedUsage);
    EXPECT_EQ(manPageOptions(manPage), expectedManPage);
    // Four names are common to both lists, so each direction yields just the one name that the
    // other side lacks.
    EXPECT_EQ(missingNames(expectedUsage, expectedManPage), std::vector<std::string>{"--svg"});
    EXPECT_EQ(missingNames(expectedManPage, expectedUsage), std::vector<std::string>{"--no-pause"});
}

}  // namespace
}  // namespace habcalc::testing

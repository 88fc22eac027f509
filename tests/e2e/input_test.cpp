// How the built program reads its profile: UTF-16 files, likely typos named on standard error,
// standard input as "-", and an input file named on the command line that cannot be read.
#include <gtest/gtest.h>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

// The text as Windows tools write UTF-16: a byte order mark, then two bytes per character, with
// CR LF line ends.
std::string utf16WithCrLf(const std::string& text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) {
        for (const char unit : c == '\n' ? std::string("\r\n") : std::string(1, c)) {
            bytes += littleEndian ? unit : '\0';
            bytes += littleEndian ? '\0' : unit;
        }
    }
    return bytes;
}

TEST(Input, ReadsUtf16FilesLikeTheirPlainText) {
    for (const bool littleEndian : {true, false}) {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        runGolden({.fixture = "typical",
                   .golden = "typical",
                   .prepare =
                       [littleEndian](const fs::path& work) {
                           const std::string plain = readFile(work / "input.txt");
                           writeFile(work / "input.txt", utf16WithCrLf(plain, littleEndian));
                       },
                   .writtenFiles = kBothReports});
    }
}

TEST(Input, NamesLikelyTyposOnStandardError) {
    runGolden({.fixture = "typos", .golden = "typos", .writtenFiles = kBothReports});
}

TEST(Input, ReadsStandardInputForADash) {
    runGolden({.fixture = "typical",
               .golden = "typical",
               .arguments = {"-i", "-"},
               .standardInput = "input.txt",
               .writtenFiles = kBothReports});
}

TEST(Input, RefusesAnInputFileOnTheCommandLineThatCannotBeRead) {
    for (const UnreadablePath& c : unreadablePaths()) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"-i", c.name},
              std::vector<std::string>{"--input", c.name, "--planet", "1", "2", "3"}}) {
            const TemporaryDirectory work;
            c.prepare(work.path());
            const ProgramRun run = runProgram(programPath(), arguments, work.path());
            EXPECT_EQ(run.exitStatus, 2) << c.name;
            EXPECT_EQ(run.out, "") << c.name;
            EXPECT_EQ(run.err, "habcalc: --input: cannot read '" + std::string(c.name) +
                                   "': " + c.reason + "\n");
            EXPECT_FALSE(fs::exists(work.path() / "output.csv")) << c.name;
        }
    }
}

}  // namespace
}  // namespace habcalc::testing

// Runs the built program on fixture profiles and compares the whole transcript and both report
// files with the golden files under cases/. Set HABCALC_UPDATE_GOLDEN=1 to rewrite the golden
// files from the program; check every rewritten line before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <regex>

#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = HABCALC_PROGRAM;
const fs::path kCases = HABCALC_E2E_CASES;

// The elapsed time is the one figure that differs from run to run.
std::string withoutMilliseconds(const std::string& transcript) {
    static const std::regex kTimeTaken("Complete\\. Time taken: [0-9]+ms");
    return std::regex_replace(transcript, kTimeTaken, "Complete. Time taken: <ms>ms");
}

bool updatingGolden() {
    const char* update = std::getenv("HABCALC_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

void expectGolden(const fs::path& golden, const std::string& actual, const std::string& what) {
    if (updatingGolden()) {
        writeFile(golden, actual);
        return;
    }
    const std::string expected = fs::exists(golden) ? readFile(golden) : std::string();
    EXPECT_EQ(actual, expected) << what << " differs from " << golden;
}

struct EndToEndCase {
    const char* name;  // the folder under cases/ with input.txt (if any) and the golden files
    std::function<void(const fs::path& work)> prepare;
    std::function<void(const fs::path& work)> checkDisk;
    std::vector<const char*> comparedReports;
};

void noPreparation(const fs::path&) {}
void nothingElseOnDisk(const fs::path&) {}

void runCase(const EndToEndCase& c) {
    SCOPED_TRACE(c.name);
    const TemporaryDirectory work;
    const fs::path caseDirectory = kCases / c.name;
    if (fs::exists(caseDirectory / "input.txt")) {
        fs::copy_file(caseDirectory / "input.txt", work.path() / "input.txt");
    }
    c.prepare(work.path());

    const ProgramRun run = runProgram(kProgram, {}, work.path());

    EXPECT_EQ(run.exitStatus, 0);
    expectGolden(caseDirectory / "stdout.txt", withoutMilliseconds(run.out), "standard output");
    expectGolden(caseDirectory / "stderr.txt", run.err, "standard error");
    for (const char* report : c.comparedReports) {
        ASSERT_TRUE(fs::is_regular_file(work.path() / report)) << report << " was not written";
        expectGolden(caseDirectory / report, readFile(work.path() / report), report);
    }
    c.checkDisk(work.path());
}

TEST(EndToEnd, WritesTheTranscriptAndBothReports) {
    const EndToEndCase cases[] = {
        {"no_input", noPreparation, nothingElseOnDisk, {"output.csv", "output.txt"}},
        {"typical", noPreparation, nothingElseOnDisk, {"output.csv", "output.txt"}},
        {"all_outside", noPreparation, nothingElseOnDisk, {"output.csv", "output.txt"}},
        {"forgiving_layout", noPreparation, nothingElseOnDisk, {"output.csv", "output.txt"}},
    };
    for (const EndToEndCase& c : cases) {
        runCase(c);
    }
}

TEST(EndToEnd, KeepsDefaultsForNumbersItCannotReadAndSaysWhy) {
    const EndToEndCase cases[] = {
        {"short_file", noPreparation, nothingElseOnDisk, {"output.csv", "output.txt"}},
        {"number_out_of_range", noPreparation, nothingElseOnDisk, {"output.csv", "output.txt"}},
    };
    for (const EndToEndCase& c : cases) {
        runCase(c);
    }
}

TEST(EndToEnd, WritesTheOtherReportWhenOneFails) {
    const EndToEndCase cases[] = {
        {"csv_is_directory",
         [](const fs::path& work) { fs::create_directory(work / "output.csv"); },
         [](const fs::path& work) { EXPECT_TRUE(fs::is_directory(work / "output.csv")); },
         {"output.txt"}},
        {"csv_on_full_disk",
         [](const fs::path& work) { fs::create_symlink("/dev/full", work / "output.csv"); },
         nothingElseOnDisk,
         {"output.txt"}},
        {"txt_on_full_disk",
         [](const fs::path& work) { fs::create_symlink("/dev/full", work / "output.txt"); },
         nothingElseOnDisk,
         {"output.csv"}},
    };
    for (const EndToEndCase& c : cases) {
        runCase(c);
    }
}

}  // namespace
}  // namespace habcalc::testing

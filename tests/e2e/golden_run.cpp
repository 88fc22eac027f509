/*
 * Runs the built program once per case in a fresh temporary directory and compares what it printed
 * and wrote with stored golden files. runGolden drives it: it copies the fixture, lets the case
 * change the directory, runs the program, then checks exit status, memory, both streams, the
 * written files and the directory, in that order. Text comparisons go through expectGolden, which
 * rewrites the golden file instead when the environment asks for it.
 */
#include "golden_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

// The elapsed time is the one figure that differs from run to run.
std::string withoutMilliseconds(const std::string& transcript) {
    static const std::regex kTimeTaken("Complete\\. Time taken: [0-9]+ms");
    // Runs that took 7ms and 1234ms give the same text here, so one golden file fits both.
    return std::regex_replace(transcript, kTimeTaken, "Complete. Time taken: <ms>ms");
}

// Only the exact value 1 turns updating on; unset, empty or 0 compares as usual.
bool updatingGolden() {
    const char* update = std::getenv("HABCALC_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

// An update run writes the golden files and fails, so it can never pass for a checked run.
void expectGolden(const fs::path& golden, const std::string& actual, const std::string& what) {
    if (updatingGolden()) {
        fs::create_directories(golden.parent_path());
        writeFile(golden, actual);
        ADD_FAILURE() << "HABCALC_UPDATE_GOLDEN=1: wrote " << golden
                      << "; check it, then run the tests without HABCALC_UPDATE_GOLDEN";
        return;
    }
    // A missing golden file counts as empty text, so a run that prints nothing on standard error
    // needs no stderr.txt.
    const std::string expected = fs::exists(golden) ? readFile(golden) : std::string();
    EXPECT_EQ(actual, expected) << what << " differs from " << golden;
}

}  // namespace

const fs::path& programPath() {
    static const fs::path path = HABCALC_PROGRAM;
    return path;
}

const fs::path& casesPath() {
    static const fs::path path = HABCALC_E2E_CASES;
    return path;
}

const std::vector<UnreadablePath>& unreadablePaths() {
    static const std::vector<UnreadablePath> paths{
        {"missing.txt", [](const fs::path&) {}, "No such file or directory"},
        {"designs", [](const fs::path& work) { fs::create_directory(work / "designs"); },
         "Is a directory"},
    };
    return paths;
}

std::vector<std::string> entriesOf(const fs::path& directory) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory)) {
        names.push_back(fs::relative(entry.path(), directory).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::function<void(const fs::path&)> leavesOnly(std::vector<std::string> expected) {
    // The check holds its own copy of the list, because it runs after this function has returned.
    return [expected](const fs::path& work) { EXPECT_EQ(entriesOf(work), expected); };
}

void runGolden(const GoldenRun& c) {
    SCOPED_TRACE("case " + c.golden);
    const TemporaryDirectory work;
    const fs::path input = casesPath() / c.fixture / "input";
    if (fs::exists(input)) {
        fs::copy(input, work.path(), fs::copy_options::recursive);
    }
    // Comes after the copy, so a case can rewrite a file of its fixture as well as add new ones.
    c.prepare(work.path());

    ProgramSetup setup;
    if (!c.standardInput.empty()) {
        setup.standardInput = work.path() / c.standardInput;
    }
    const ProgramRun run = runProgram(programPath(), c.arguments, work.path(), setup);

    const fs::path expected = casesPath() / c.golden / "expected";
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    if (c.peakMemoryBelowKilobytes != 0) {
        EXPECT_LT(run.peakMemoryKilobytes, c.peakMemoryBelowKilobytes);
    }
    expectGolden(expected / "stdout.txt", withoutMilliseconds(run.out), "standard output");
    expectGolden(expected / "stderr.txt", run.err, "standard error");
    for (const auto& [written, name] : c.writtenFiles) {
        // A missing file ends this function here, which skips the remaining files and the disk
        // check.
        ASSERT_TRUE(fs::is_regular_file(work.path() / written)) << written << " was not written";
        expectGolden(expected / name, readFile(work.path() / written), written);
    }
    c.checkDisk(work.path());
}

}  // namespace habcalc::testing

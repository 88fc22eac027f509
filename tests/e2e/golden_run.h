#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace habcalc::testing {

// One run of the built program, checked against golden files. Each case folder under the cases
// directory holds input/ (copied into the empty work directory before the run) and expected/
// (stdout.txt with the milliseconds figure replaced by <ms>, stderr.txt, and files the run must
// write). Set HABCALC_UPDATE_GOLDEN=1 to rewrite expected/ from the program: every check that
// writes a file then fails, saying which; check every rewritten line before committing it.
struct GoldenRun {
    std::string fixture;  // case folder whose input/ is copied
    std::string golden;   // case folder whose expected/ is compared
    std::vector<std::string> arguments = {};
    std::string standardInput = {};  // a file of the work directory; empty: /dev/null
    std::function<void(const std::filesystem::path& work)> prepare = [](const auto&) {};
    std::function<void(const std::filesystem::path& work)> checkDisk = [](const auto&) {};
    // Files the run must write: path in the work directory, name in expected/.
    std::vector<std::pair<std::string, std::string>> writtenFiles = {};
    int exitStatus = 0;
    long peakMemoryBelowKilobytes = 0;  // 0: not checked
};

inline const std::vector<std::pair<std::string, std::string>> kBothReports{
    {"output.csv", "output.csv"}, {"output.txt", "output.txt"}};

void runGolden(const GoldenRun& run);

// A path the program cannot read, made so in an empty work directory by `prepare`, and the
// system's reason as the program words it.
struct UnreadablePath {
    const char* name;
    std::function<void(const std::filesystem::path& work)> prepare;
    const char* reason;
};

// A missing file and a directory.
const std::vector<UnreadablePath>& unreadablePaths();

// Names in `directory` after a run, sorted, as paths relative to it.
std::vector<std::string> entriesOf(const std::filesystem::path& directory);

// A disk check that the work directory holds exactly `expected` (as `entriesOf` names them), so
// a run wrote nothing else.
std::function<void(const std::filesystem::path&)> leavesOnly(std::vector<std::string> expected);

// The built program and the folder of cases, as the build passes them in.
const std::filesystem::path& programPath();
const std::filesystem::path& casesPath();

}  // namespace habcalc::testing

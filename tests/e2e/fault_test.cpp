// Whatever is in input.txt and whatever the file system does, a run goes on to the end with
// status 0, says what went wrong, and keeps its memory flat; input that never ends is read up to
// a bound.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = 1 << 20;

// Far below the sizes of the large inputs: reading them must not hold them.
constexpr long kFlatMemoryKilobytes = 96 * 1024;

void writeRepeated(const fs::path& path, const std::string& head, char filler,
                   std::size_t megabytes, const std::string& tail) {
    std::ofstream file(path, std::ios::binary);
    file << head;
    const std::string chunk(kMegabyte, filler);
    for (std::size_t i = 0; i < megabytes; ++i) {
        file << chunk;
    }
    file << tail;
}

TEST(Faults, ScoresTheDefaultsWhenInputIsADirectory) {
    runGolden({.fixture = "no_input",
               .golden = "input_is_directory",
               .prepare = [](const fs::path& work) { fs::create_directory(work / "input.txt"); },
               .checkDisk =
                   [](const fs::path& work) { EXPECT_TRUE(fs::is_directory(work / "input.txt")); },
               .writtenFiles = kBothReports});
}

TEST(Faults, ReadsTextAroundAByteOrderMarkAndBinaryGarbage) {
    runGolden({.fixture = "byte_order_mark", .golden = "typical", .writtenFiles = kBothReports});
    runGolden({.fixture = "no_input",
               .golden = "binary_garbage",
               .prepare =
                   [](const fs::path& work) {
                       std::mt19937 engine(42);  // fully specified: the same bytes everywhere
                       std::string bytes(64 * 1024, '\0');
                       for (char& byte : bytes) {
                           byte = static_cast<char>(engine() & 0xFF);
                       }
                       writeFile(work / "input.txt", bytes);
                   },
               .writtenFiles = kBothReports});
}

TEST(SlowFaults, ReadsHugeInputsWithFlatMemory) {
    const auto writing = [](std::string head, char filler, std::size_t megabytes,
                            std::string tail) {
        return [=](const fs::path& work) {
            writeRepeated(work / "input.txt", head, filler, megabytes, tail);
        };
    };
    const GoldenRun cases[] = {
        // Hundreds of megabytes without a digit: every number keeps its default.
        {.fixture = "no_input",
         .golden = "large_text",
         .prepare = writing("Grav ", 'x', 256, "\n"),
         .writtenFiles = kBothReports,
         .peakMemoryBelowKilobytes = kFlatMemoryKilobytes},
        // Millions of digits in one number: it fails as soon as it is too large.
        {.fixture = "no_input",
         .golden = "long_number",
         .prepare = writing("Grav 15 85\nTemp ", '9', 8, " 40\n"),
         .writtenFiles = kBothReports,
         .peakMemoryBelowKilobytes = kFlatMemoryKilobytes},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

TEST(SlowFaults, StopsReadingInputThatNeverEnds) {
    // 1 GiB of zero bytes without a number: read and stopped with a message, in flat memory.
    runGolden(
        {.fixture = "no_input",
         .golden = "endless_input",
         .prepare =
             [](const fs::path& work) { fs::create_symlink("/dev/zero", work / "input.txt"); },
         .writtenFiles = kBothReports,
         .peakMemoryBelowKilobytes = kFlatMemoryKilobytes});
}

}  // namespace
}  // namespace habcalc::testing

// Whole runs of the built program without arguments, as a user starts it, compared with the
// golden transcripts and report files.
#include <gtest/gtest.h>

#include "golden_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

// One name serves as both the input fixture and the golden to compare with, so a new plain case
// needs only a name in a list below. Fields not set here keep GoldenRun's defaults.
GoldenRun plainRun(const std::string& name) {
    return {.fixture = name, .golden = name, .writtenFiles = kBothReports};
}

TEST(EndToEnd, WritesTheTranscriptAndBothReports) {
    for (const char* name : {"no_input", "typical", "all_outside", "forgiving_layout"}) {
        runGolden(plainRun(name));
    }
}

// Bad numbers must not stop the run: both reports are still compared with the golden.
TEST(EndToEnd, KeepsDefaultsForNumbersItCannotReadAndSaysWhy) {
    for (const char* name : {"short_file", "number_out_of_range"}) {
        runGolden(plainRun(name));
    }
}

// The failing report is left out of writtenFiles, so only the surviving one is compared.
TEST(EndToEnd, WritesTheOtherReportWhenOneFails) {
    // /dev/full opens normally but refuses writes with "no space left", a later failure than the
    // directory's, which already stops the opening. The inner lambda copies name because it runs
    // after this call has returned.
    const auto fullDisk = [](const char* name) {
        return [name](const fs::path& work) { fs::create_symlink("/dev/full", work / name); };
    };
    const GoldenRun cases[] = {
        {.fixture = "csv_is_directory",
         .golden = "csv_is_directory",
         .prepare = [](const fs::path& work) { fs::create_directory(work / "output.csv"); },
         .checkDisk =
             [](const fs::path& work) { EXPECT_TRUE(fs::is_directory(work / "output.csv")); },
         .writtenFiles = {{"output.txt", "output.txt"}}},
        {.fixture = "csv_on_full_disk",
         .golden = "csv_on_full_disk",
         .prepare = fullDisk("output.csv"),
         .writtenFiles = {{"output.txt", "output.txt"}}},
        {.fixture = "txt_on_full_disk",
         .golden = "txt_on_full_disk",
         .prepare = fullDisk("output.txt"),
         .writtenFiles = {{"output.csv", "output.csv"}}},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

}  // namespace
}  // namespace habcalc::testing

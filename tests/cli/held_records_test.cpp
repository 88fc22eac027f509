#include "cli/held_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace habcalc {
namespace {

namespace fs = std::filesystem;

// The temporary directory the held texts go to, for the life of one case, put back after.
class TemporaryDirectoryVariable {
  public:
    explicit TemporaryDirectoryVariable(const std::string& directory) {
        if (const char* previous = std::getenv("TMPDIR")) {
            previous_ = previous;
        }
        setenv("TMPDIR", directory.c_str(), 1);
    }
    ~TemporaryDirectoryVariable() {
        if (previous_) {
            setenv("TMPDIR", previous_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    TemporaryDirectoryVariable(const TemporaryDirectoryVariable&) = delete;
    TemporaryDirectoryVariable& operator=(const TemporaryDirectoryVariable&) = delete;

  private:
    std::optional<std::string> previous_;
};

SurveyedDesign withAverage(double average) {
    SurveyedDesign design{};
    design.summary.average = average;
    return design;
}

// Texts of a hundred kilobytes, each its own, so that they cross every megabyte the texts are
// put aside by, some of them half put aside and half kept when writing them fails.
std::string textOf(std::size_t index) {
    std::string text = "record " + std::to_string(index) + ":";
    text.resize(100'000 + index * 37, static_cast<char>('a' + index % 26));
    return text + "\n";
}

// The records best first, ties and figures that are no number in their order, whether their
// texts went to a scratch file or stayed in memory, and no file is left in the directory.
TEST(HeldRecords, WritesEveryTextBestFirstWhereverItWasHeld) {
    const fs::path base = fs::temp_directory_path() / "habcalc-held-records-test";
    fs::remove_all(base);
    fs::create_directories(base / "scratch");
    const struct {
        const char* what;
        fs::path directory;
    } cases[] = {
        {"in a scratch file", base / "scratch"},
        {"in memory: no temporary directory", base / "missing"},
    };
    const std::vector<double> averages{2.0, NAN, 5.0, 2.0, 7.0, 5.0, NAN, 1.0};
    for (const auto& c : cases) {
        const TemporaryDirectoryVariable temporary(c.directory.string());
        HeldRecords held(raising(SummaryFigure::kAverage));
        for (std::size_t index = 0; index < 40; ++index) {
            held.hold(withAverage(averages[index % averages.size()]), textOf(index));
        }
        EXPECT_TRUE(fs::is_empty(base / "scratch")) << c.what;
        std::string expected;
        for (const double average : {7.0, 5.0, 2.0, 1.0, static_cast<double>(NAN)}) {
            for (std::size_t index = 0; index < 40; ++index) {
                const double own = averages[index % averages.size()];
                if (own == average || (std::isnan(own) && std::isnan(average))) {
                    expected += textOf(index);
                }
            }
        }
        std::ostringstream out;
        std::ostringstream err;
        RecordSequence records{RecordFormat::kText, nullptr};
        EXPECT_EQ(held.writeBestFirst(out, err, records), 0u) << c.what;
        EXPECT_TRUE(out.str() == expected) << c.what << ": the texts differ";
        EXPECT_EQ(err.str(), "") << c.what;
    }
    EXPECT_TRUE(fs::is_empty(base / "scratch"));
    fs::remove_all(base);
}

}  // namespace
}  // namespace habcalc

#include "system/interrupt_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace habcalc {
namespace {

namespace fs = std::filesystem;

// A child that makes temporary files and renames them into place over and over, while a second
// thread that does not hold the ending signals back idles beside it, as a survey's workers do.
// The process-directed signal then often lands on the idle thread while the first is between
// making a file and noting it.
[[noreturn]] void makeAndRenameForever(const fs::path& directory) {
    std::thread idle([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    idle.detach();
    const std::string target = (directory / "report.csv").string();
    for (;;) {
        InterruptibleTemporary temporary((directory / ".report.csv.XXXXXX").string());
        if (temporary.descriptor() < 0) {
            continue;  // the signal is ending the process on the other thread
        }
        close(temporary.descriptor());
        // A handler on the other thread may remove the file before the rename; the signal ends
        // the process a moment later.
        (void)temporary.renameTo(target);
    }
}

bool holdsTemporary(const fs::path& directory) {
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.path().filename().string().starts_with(".report.csv.")) {
            return true;
        }
    }
    return false;
}

// A SIGTERM at a random moment never leaves a temporary file, whichever thread it lands on.
TEST(InterruptibleTemporary, NoFileLeftWhenTheSignalLandsOnAnotherThread) {
    const fs::path directory =
        fs::temp_directory_path() / ("interrupt-" + std::to_string(getpid()));
    fs::create_directory(directory);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> microseconds(200, 3000);
    int leftBehind = 0;
    for (int run = 0; run < 200; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            makeAndRenameForever(directory);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        kill(child, SIGTERM);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended with " << status;
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
        if (holdsTemporary(directory)) {
            ++leftBehind;
            for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
                fs::remove(entry.path());
            }
        }
    }
    fs::remove_all(directory);
    EXPECT_EQ(leftBehind, 0) << "runs that left a temporary file, of 200";
}

}  // namespace
}  // namespace habcalc

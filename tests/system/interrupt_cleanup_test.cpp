#include "system/interrupt_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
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

// Texts of two lengths, so that a mix of them shows.
const std::string kFirstText(300, 'a');
const std::string kSecondText(700, 'b');

// A child that replaces its ending text over and over, an idle thread beside it as above.
[[noreturn]] void replaceTextForever() {
    std::thread idle([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    idle.detach();
    EndingSignalText text;
    for (;;) {
        text.set(kFirstText);
        text.set(kSecondText);
    }
}

// What the child wrote to its standard error, a pipe, until it ended, and how it ended.
struct ChildEnd {
    std::string err;
    int signal;
};

template <typename Child>
ChildEnd runChild(Child child, int signal, std::chrono::microseconds delay) {
    int ends[2];
    if (pipe(ends) != 0) {
        return {"no pipe", 0};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        child();
    }
    close(ends[1]);
    std::this_thread::sleep_for(delay);
    kill(pid, signal);
    std::string err;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0) {
            err.append(buffer, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {err, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

// A signal at a random moment writes one of the texts whole, never a mix of the two, whichever
// thread it lands on, and then ends the process as it would have.
TEST(EndingSignalText, WritesOneWholeTextWhenTheSignalComes) {
    std::mt19937 random(54321);
    std::uniform_int_distribution<int> microseconds(200, 3000);
    for (int run = 0; run < 200; ++run) {
        const int signal = std::array{SIGINT, SIGTERM, SIGHUP}[static_cast<std::size_t>(run % 3)];
        const ChildEnd end =
            runChild(replaceTextForever, signal, std::chrono::microseconds(microseconds(random)));
        ASSERT_EQ(end.signal, signal) << "run " << run;
        ASSERT_TRUE(end.err.empty() || end.err == kFirstText || end.err == kSecondText)
            << "run " << run << ": " << end.err.size() << " bytes";
    }
}

// The text and a temporary file's removal go together: one signal does both, and what is left
// once either is gone still happens.
TEST(EndingSignalText, ComposesWithTheTemporaryFilesRemoval) {
    const fs::path directory =
        fs::temp_directory_path() / ("ending-text-" + std::to_string(getpid()));
    fs::create_directory(directory);
    const std::string pattern = (directory / ".report.csv.XXXXXX").string();
    const struct {
        bool textGoneFirst;
        bool temporaryGoneFirst;
        std::string err;
        bool temporaryLeft;
    } cases[] = {
        {false, false, "bye", false},
        {true, false, "", false},
        {false, true, "bye", false},
    };
    for (const auto& c : cases) {
        const ChildEnd end = runChild(
            [&] {
                std::optional<EndingSignalText> text(std::in_place);
                text->set("bye");
                std::optional<InterruptibleTemporary> temporary(std::in_place, pattern);
                if (c.textGoneFirst) {
                    text.reset();
                }
                if (c.temporaryGoneFirst) {
                    temporary.reset();
                }
                for (;;) {
                    pause();
                }
            },
            SIGTERM, std::chrono::milliseconds(100));
        EXPECT_EQ(end.signal, SIGTERM);
        EXPECT_EQ(end.err, c.err);
        EXPECT_EQ(holdsTemporary(directory), c.temporaryLeft);
    }
    fs::remove_all(directory);
}

}  // namespace
}  // namespace habcalc

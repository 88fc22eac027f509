#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "system/interrupt_cleanup.h"

namespace habcalc {
namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// What a handler may read: a fixed buffer for the temporary file's name and whether it holds one,
// a fixed buffer for the text to write and its length, how many threads are changing either, and
// whether a handler has begun to end the process. Holding the signals back covers only the thread
// that changes them; a signal sent to the process meanwhile goes to another thread (a worker of a
// survey), whose handler runs beside the changer. The two meet as in a two-party lock: the handler
// says it is ending before it looks at `changing`, and a changer says it is changing before it
// looks at `ending`, so either the changer sees the end coming and changes nothing, or the handler
// waits until the change is whole. Lock-free atomics, so that a handler may read them at all and
// sees the whole name or text once it sees its flag or length.
std::array<char, 4096> noted{};
std::atomic<bool> haveNoted{false};
std::array<char, kLongestEndingText> endingText{};
std::atomic<std::size_t> endingTextLength{0};
std::atomic<int> changing{0};
std::atomic<bool> ending{false};
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<std::size_t>::is_always_lock_free);

// The handlers stay while anything needs them: a temporary file or a text.
std::mutex handlersMutex;
int handlerUsers = 0;
std::array<struct sigaction, kEndingSignals.size()> previousActions{};

void writeEndingText() {
    const std::size_t length = endingTextLength.load();
    std::size_t written = 0;
    while (written < length) {
        const ssize_t count = write(STDERR_FILENO, endingText.data() + written, length - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        written += static_cast<std::size_t>(count);
    }
}

extern "C" void endTheProcess(int signal) {
    const int savedErrno = errno;
    ending.store(true);
    while (changing.load() != 0) {
    }
    writeEndingText();
    if (haveNoted.load()) {
        (void)unlink(noted.data());
    }
    errno = savedErrno;
    // SA_RESETHAND put back the default action; the signal, blocked while this runs, is raised
    // again and ends the process once this returns.
    (void)raise(signal);
}

// Holds the ending signals back for as long as it lives.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kEndingSignals) {
            sigaddset(&held, signal);
        }
        sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  private:
    sigset_t previous_{};
};

// The first user puts the handlers in place, the last puts back what was there before.
void holdHandlers() {
    const std::lock_guard<std::mutex> lock(handlersMutex);
    if (handlerUsers++ > 0) {
        return;
    }
    struct sigaction handling {};
    handling.sa_handler = endTheProcess;
    handling.sa_flags = static_cast<int>(SA_RESETHAND);
    sigemptyset(&handling.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler != SIG_IGN) {
            sigaction(kEndingSignals[i], &handling, nullptr);
        }
    }
}

void releaseHandlers() {
    const std::lock_guard<std::mutex> lock(handlersMutex);
    if (--handlerUsers > 0) {
        return;
    }
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    }
}

}  // namespace

// The handlers are in place before the file can exist, and the name is noted before a handler
// may look at it, so an ending signal on any thread at any moment either finds no file yet or
// removes it.
InterruptibleTemporary::InterruptibleTemporary(std::string pattern) : path_(std::move(pattern)) {
    const EndingSignalsHeld held;
    // A name too long for the buffer cannot be noted; the file then stays after a signal.
    noted_ = path_.size() < noted.size();
    if (noted_) {
        holdHandlers();
        changing.fetch_add(1);
    }
    if (ending.load()) {
        // Another thread is ending the process; a file made now might outlive it.
        descriptor_ = -1;
        errno = EINTR;
    } else {
        descriptor_ = mkstemp(path_.data());
    }
    const int made = errno;
    if (descriptor_ >= 0) {
        pending_ = true;
        if (noted_) {
            std::memcpy(noted.data(), path_.c_str(), path_.size() + 1);
            haveNoted.store(true);
        }
    }
    if (noted_) {
        changing.fetch_sub(1);
    }
    if (descriptor_ < 0) {
        error_ = {made, std::generic_category()};
        if (noted_) {
            releaseHandlers();
            noted_ = false;
        }
    }
}

InterruptibleTemporary::~InterruptibleTemporary() {
    if (pending_) {
        forget(true);
    }
}

std::error_code InterruptibleTemporary::renameTo(const std::string& target) {
    const EndingSignalsHeld held;
    std::error_code failure;
    if (std::rename(path_.c_str(), target.c_str()) != 0) {
        failure = {errno, std::generic_category()};
        (void)unlink(path_.c_str());
    }
    forget(false);
    return failure;
}

void InterruptibleTemporary::forget(bool remove) {
    const EndingSignalsHeld held;
    if (remove) {
        (void)unlink(path_.c_str());
    }
    if (noted_) {
        haveNoted.store(false);
        releaseHandlers();
        noted_ = false;
    }
    pending_ = false;
}

EndingSignalText::EndingSignalText() {
    holdHandlers();
}

EndingSignalText::~EndingSignalText() {
    set({});
    releaseHandlers();
}

void EndingSignalText::set(std::string_view text) {
    const EndingSignalsHeld held;
    changing.fetch_add(1);
    if (!ending.load()) {
        const std::size_t length = std::min(text.size(), endingText.size());
        endingTextLength.store(0);
        if (length > 0) {
            std::memcpy(endingText.data(), text.data(), length);
        }
        endingTextLength.store(length);
    }
    changing.fetch_sub(1);
}

}  // namespace habcalc

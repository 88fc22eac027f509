#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "system/interrupt_cleanup.h"

namespace habcalc {
namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// What a handler may read: a fixed buffer, whether it holds a file to remove, whether a file is
// being made, and whether a handler has begun to end the process. Holding the signals back covers
// only the thread that makes the file; a signal sent to the process meanwhile goes to another
// thread (a worker of a survey), whose handler runs beside the maker. The two meet as in a
// two-party lock: the handler says it is ending before it looks at `making`, and the maker says it
// is making before it looks at `ending`, so either the maker sees the end coming and makes no
// file, or the handler waits until the file's name is noted and removes it. Lock-free atomics, so
// that a handler may read them at all and sees the whole name once it sees the flag.
std::array<char, 4096> noted{};
std::atomic<bool> haveNoted{false};
std::atomic<bool> making{false};
std::atomic<bool> ending{false};
static_assert(std::atomic<bool>::is_always_lock_free);
std::array<struct sigaction, kEndingSignals.size()> previousActions{};

extern "C" void removeTemporaryAndEnd(int signal) {
    ending.store(true);
    while (making.load()) {
    }
    if (haveNoted.load()) {
        (void)unlink(noted.data());
    }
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

void installHandlers() {
    struct sigaction removing {};
    removing.sa_handler = removeTemporaryAndEnd;
    removing.sa_flags = static_cast<int>(SA_RESETHAND);
    sigemptyset(&removing.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler != SIG_IGN) {
            sigaction(kEndingSignals[i], &removing, nullptr);
        }
    }
}

void restoreHandlers() {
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
        installHandlers();
        making.store(true);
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
    making.store(false);
    if (descriptor_ < 0) {
        error_ = {made, std::generic_category()};
        if (noted_) {
            restoreHandlers();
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
        restoreHandlers();
        noted_ = false;
    }
    pending_ = false;
}

}  // namespace habcalc

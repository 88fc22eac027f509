#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "system/interrupt_cleanup.h"

namespace habcalc {
namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// What a handler may read: a fixed buffer, and whether it holds a file to remove.
std::array<char, 4096> noted{};
volatile sig_atomic_t haveNoted = 0;
std::array<struct sigaction, kEndingSignals.size()> previousActions{};

extern "C" void removeTemporaryAndEnd(int signal) {
    if (haveNoted != 0) {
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

InterruptibleTemporary::InterruptibleTemporary(std::string pattern) : path_(std::move(pattern)) {
    const EndingSignalsHeld held;
    descriptor_ = mkstemp(path_.data());
    if (descriptor_ < 0) {
        error_ = {errno, std::generic_category()};
        return;
    }
    pending_ = true;
    // A name too long for the buffer cannot be noted; the file then stays after a signal.
    if (path_.size() < noted.size()) {
        std::memcpy(noted.data(), path_.c_str(), path_.size() + 1);
        haveNoted = 1;
        noted_ = true;
        installHandlers();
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
        haveNoted = 0;
        restoreHandlers();
        noted_ = false;
    }
    pending_ = false;
}

}  // namespace habcalc

#include "system/key_wait.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace habcalc {
namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

termios savedTerminal{};

// A signal that ends the process while the terminal is in single-key mode would leave the
// user's shell without echo; restore the terminal first, then let the signal do what it does.
extern "C" void restoreTerminalAndReraise(int signal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void readOneByte() {
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) < 0 && errno == EINTR) {
    }
}

void readOneKeyFromTerminal() {
    struct sigaction restoring {};
    restoring.sa_handler = restoreTerminalAndReraise;
    sigemptyset(&restoring.sa_mask);
    std::array<struct sigaction, kEndingSignals.size()> previous{};
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &restoring, &previous[i]);
    }

    termios singleKey = savedTerminal;
    singleKey.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    singleKey.c_cc[VMIN] = 1;
    singleKey.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &singleKey);
    readOneByte();
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);

    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &previous[i], nullptr);
    }
}

}  // namespace

bool standardInputIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

bool standardOutputIsTerminal() {
    return isatty(STDOUT_FILENO) != 0;
}

bool standardErrorIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}

void waitForKey() {
    if (standardInputIsTerminal() && tcgetattr(STDIN_FILENO, &savedTerminal) == 0) {
        readOneKeyFromTerminal();
    }
}

}  // namespace habcalc

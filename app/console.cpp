#include "app/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>

namespace habcalc {
namespace {

#ifdef _WIN32
// Windows has neither signal, and gives a program started without a console its own handles.
void keepStandardDescriptorsOpen() {}
void ignoreSignalsThatEndWrites() {}
#else
void keepStandardDescriptorsOpen() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor is this one, as the ones below it are open.
            (void)::open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        }
    }
}

// A reader that left, or a file-size limit, must fail the write rather than end the process.
void ignoreSignalsThatEndWrites() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}
#endif

}  // namespace

Console::Console() : output_(STDOUT_FILENO) {
    keepStandardDescriptorsOpen();
    ignoreSignalsThatEndWrites();
    previous_ = std::cout.rdbuf(&output_);
}

Console::~Console() {
    std::cout.flush();
    std::cout.rdbuf(previous_);
}

std::error_code Console::outputFailure() {
    std::cout.flush();
    return output_.error();
}

}  // namespace habcalc

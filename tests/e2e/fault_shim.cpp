// Faults the file system rarely gives on demand, for the end-to-end tests: loaded into the
// program with LD_PRELOAD and steered by its environment.
//   HABCALC_FAULT_READ_EIO=NAME      read() from a file whose path ends in "/NAME" fails with EIO
//   HABCALC_FAULT_FCHMOD_EPERM=1     fchmod() fails with EPERM
//   HABCALC_FAULT_STOP_AFTER_MKSTEMP=1  the process stops (SIGSTOP) right after mkstemp() made a
//                                    file, so that a test can signal it at that point
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool readFails(int descriptor) {
    const char* name = std::getenv("HABCALC_FAULT_READ_EIO");
    if (name == nullptr) {
        return false;
    }
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), target, sizeof target);
    if (length <= 0) {
        return false;
    }
    const std::string_view path(target, static_cast<std::size_t>(length));
    // Built by appending: "/" + std::string raises a false -Wrestrict warning in g++ 12 at -O2.
    std::string suffix = "/";
    suffix += name;
    return path.ends_with(suffix);
}

void stopAfterMaking(int made) {
    if (made >= 0 && std::getenv("HABCALC_FAULT_STOP_AFTER_MKSTEMP") != nullptr) {
        raise(SIGSTOP);
    }
}

}  // namespace

extern "C" {

ssize_t read(int descriptor, void* buffer, size_t size) {
    if (readFails(descriptor)) {
        errno = EIO;
        return -1;
    }
    using Read = ssize_t (*)(int, void*, size_t);
    static const Read real = next<Read>("read");
    return real(descriptor, buffer, size);
}

int fchmod(int descriptor, mode_t mode) {
    if (std::getenv("HABCALC_FAULT_FCHMOD_EPERM") != nullptr) {
        errno = EPERM;
        return -1;
    }
    using Fchmod = int (*)(int, mode_t);
    static const Fchmod real = next<Fchmod>("fchmod");
    return real(descriptor, mode);
}

int mkstemp(char* pattern) {
    using Mkstemp = int (*)(char*);
    static const Mkstemp real = next<Mkstemp>("mkstemp");
    const int made = real(pattern);
    stopAfterMaking(made);
    return made;
}

int mkstemp64(char* pattern) {
    using Mkstemp = int (*)(char*);
    static const Mkstemp real = next<Mkstemp>("mkstemp64");
    const int made = real(pattern);
    stopAfterMaking(made);
    return made;
}

}  // extern "C"

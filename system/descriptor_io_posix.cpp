/*
 * Answers the descriptor calls with their POSIX counterparts. Opening, reading and writing pass
 * the system's result through, while the identity checks compare device and inode numbers and
 * answer false when a stat call fails.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/descriptor_io.h"

namespace habcalc {

int openReadOnly(const std::filesystem::path& path) {
    // O_CLOEXEC closes the descriptor on exec, so a started program does not inherit it.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int standardInputDescriptor() {
    return STDIN_FILENO;
}

bool isTerminal(int descriptor) {
    return isatty(descriptor) != 0;
}

bool sameRegularFile(int a, int b) {
    struct stat first {};
    struct stat second {};
    // One mode test is enough: equal device and inode mean one file, so the second is regular too.
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && S_ISREG(first.st_mode) &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool descriptorOnFile(int descriptor, const std::filesystem::path& path) {
    struct stat open {};
    struct stat named {};
    return fstat(descriptor, &open) == 0 && stat(path.c_str(), &named) == 0 &&
           S_ISREG(open.st_mode) && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool leadToOnePipe(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat first {};
    struct stat second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           (S_ISFIFO(first.st_mode) || S_ISSOCK(first.st_mode)) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

long long readSome(int descriptor, char* buffer, std::size_t size) {
    // An interrupted read returns -1 with EINTR, and retrying is left to the caller.
    return ::read(descriptor, buffer, size);
}

long long writeSome(int descriptor, const char* data, std::size_t size) {
    return ::write(descriptor, data, size);
}

}  // namespace habcalc

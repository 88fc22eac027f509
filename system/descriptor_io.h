#pragma once

#include <filesystem>

namespace habcalc {

// The few descriptor calls whose form differs between systems. Each returns what the system call
// returns (-1 with errno set on failure).

// Opens `path` for reading, as binary: the readers decode the bytes themselves.
int openReadOnly(const std::filesystem::path& path);

// The descriptor of the process's standard input.
int standardInputDescriptor();

// Whether the descriptor is a terminal (a console on Windows, where the NUL device would also
// pass for a character device), whatever path it was opened by. False for a negative one.
bool isTerminal(int descriptor);

// Whether descriptors `a` and `b` are open on one regular file (the same device and inode): a
// report written to one would be read from the other. Never on Windows, where the C library
// cannot tell.
bool sameRegularFile(int a, int b);

// Whether the descriptor is open on the regular file that `path` leads to (the same device and
// inode, links followed): a write that replaced the file would replace what is read from the
// descriptor. Never on Windows.
bool descriptorOnFile(int descriptor, const std::filesystem::path& path);

// Whether `a` and `b` lead to one pipe, FIFO or socket (the same device and inode, links and
// /dev/fd names followed): an input that gives its bytes only once. Never on Windows.
bool leadToOnePipe(const std::filesystem::path& a, const std::filesystem::path& b);

long long readSome(int descriptor, char* buffer, std::size_t size);
long long writeSome(int descriptor, const char* data, std::size_t size);

}  // namespace habcalc

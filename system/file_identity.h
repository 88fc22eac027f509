#pragma once

#include <filesystem>
#include <optional>

namespace habcalc {

// `path` with its symbolic links followed (each one relative to the link's directory, at most
// 40 of them), as far as they lead: the path of the file that a write through `path` reaches.
// A dangling link gives the path it points to; a link that cannot be read, itself.
std::filesystem::path followLinks(const std::filesystem::path& path);

// The descriptor that `path` names by its spelling: /dev/stdin, /dev/stdout and /dev/stderr (0, 1,
// 2), /dev/fd/N and /proc/self/fd/N (N), as process substitution and scripts name them. Nothing
// for any other path; whether the descriptor is open is not checked.
std::optional<int> descriptorNamedBy(const std::filesystem::path& path);

// Whether writing to `a` and to `b` would replace the same file: both lead to one existing
// regular file (compared by device and inode, so hard links and links count), or to one path
// where nothing exists yet. Paths that lead to anything else (a directory, a device, a FIFO), that
// name a descriptor (written as a stream, never replaced) or that cannot be examined never count as
// the same.
bool nameSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether writing to `output` would replace the file that reading `input` reads: as nameSameFile
// says, except that an input that names a descriptor (see descriptorNamedBy) is the file the
// descriptor is open on, so standard input redirected from a file is that file.
bool replacesInput(const std::filesystem::path& output, const std::filesystem::path& input);

// Whether reading `a` and then `b` would read one input that gives its bytes only once, so the
// second reader would find nothing: both name one descriptor (see descriptorNamedBy), or both
// lead to one pipe, FIFO or socket (compared by identity, links and descriptor names followed).
// Regular files, devices and paths that cannot be examined never count.
bool nameSameReadOnceInput(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace habcalc

#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <system_error>

#include "system/descriptor_streams.h"

namespace habcalc {

// How writing one output file went: written in full, where it failed and the system's reason,
// or written in full but without the old file's permission bits (and why they could not be set).
enum class FileWriteStep { kDone, kOpen, kWrite, kPermissionBitsLost };
struct FileWriteResult {
    FileWriteStep failedStep;
    std::error_code reason;
};

// Writes the text of `write` to `file` and closes it: kDone, or kWrite and the reason.
FileWriteResult writeAndClose(OwnedDescriptor& file,
                              const std::function<void(std::ostream&)>& write);

// Writes the text of `write` to a descriptor it does not own, after what the process buffered
// on standard output: kDone, or kWrite and the reason.
FileWriteResult writeToDescriptor(int descriptor, const std::function<void(std::ostream&)>& write);

// Writes the file at `path` through `write`, never where the shell's ">" by the same user would
// be refused, and on POSIX systems so that a file of the user's is replaced whole or not at all:
// - A path that names a descriptor (/dev/stdout, /dev/fd/N: see descriptorNamedBy), or that leads
//   to the file standard output or standard error is, is written to that descriptor, after what
//   the run already wrote there.
// - An existing path is first opened for writing as given, through any links, without
//   truncating it, so that the system's refusals (permission, link protection) apply; a refused
//   open leaves the file as it was.
// - A device or a FIFO is written in place.
// - A regular file of another user, or one with more than one hard link, is truncated and
//   written in place, so that its owner and its other names keep it.
// - Any other regular file, and a path with nothing yet, gets the text in a new temporary file
//   beside it (".NAME.XXXXXX", NAME shortened to stay within the name limit) that is renamed over
//   it only after the write and the close succeeded; on failure, or on SIGINT, SIGTERM or SIGHUP,
//   the temporary file is removed. The new file keeps the old one's group and permission bits (a
//   new one gets those the umask allows); bits that cannot be set give kPermissionBitsLost, and a
//   group that cannot be kept, or a directory where no file can be made, writes in place instead.
// On Windows the text is written as text (CR LF line ends) to a temporary file beside the target
// that takes the old one's place by MoveFileExW, which fails while another program holds the old
// file open without sharing it; a read-only file is refused (kOpen) and kept, as Windows refuses
// to write it; a device such as NUL is written in place. `write` must not keep the stream; it may
// be called twice when the path changes under the run. Allocates the temporary file's name.
FileWriteResult writeWholeFile(const std::filesystem::path& path,
                               const std::function<void(std::ostream&)>& write);

}  // namespace habcalc

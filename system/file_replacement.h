#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <system_error>

#include "system/descriptor_streams.h"

namespace habcalc {

// How writing one output file went: written in full, or where it failed and the system's reason.
enum class FileWriteStep { kDone, kOpen, kWrite };
struct FileWriteResult {
    FileWriteStep failedStep;
    std::error_code reason;
};

// Writes the text of `write` to `file` and closes it: kDone, or kWrite and the reason.
FileWriteResult writeAndClose(OwnedDescriptor& file,
                              const std::function<void(std::ostream&)>& write);

// Writes the file at `path` through `write`, so that it is replaced whole or not at all. When
// `path` leads (through any symbolic links, which stay) to a regular file or to nothing yet, the
// text goes to a new temporary file beside that target, which is renamed over it only after the
// write and the close succeeded; on failure the temporary file is removed and the old file is
// kept. On POSIX systems the new file keeps the old one's permission bits (a new one gets those
// the umask allows). On Windows the text is written as text (CR LF line ends), the new file takes
// the old one's place by MoveFileExW, which fails while another program holds the old file open
// without sharing it, and a read-only file is refused (kOpen) and kept, as Windows refuses to
// write it. Anything else (a device such as /dev/null or NUL, a FIFO) is opened and written in
// place, and no temporary file is made beside it. `write` must not keep the stream. Allocates
// the temporary file's name.
FileWriteResult writeWholeFile(const std::filesystem::path& path,
                               const std::function<void(std::ostream&)>& write);

}  // namespace habcalc

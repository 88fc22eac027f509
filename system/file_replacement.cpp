/*
 * Both entry points run the caller's writer on a stream over a raw descriptor through one shared
 * helper, which reports the buffer's error as kWrite; only the owning one goes on to close.
 */
#include "system/file_replacement.h"

#include <iostream>

namespace habcalc {
namespace {

FileWriteResult writeThrough(int descriptor, const std::function<void(std::ostream&)>& write) {
    DescriptorOutput buffer(descriptor);
    std::ostream out(&buffer);
    write(out);
    // Must precede the error check, so that a failure on the last buffered bytes is reported too.
    out.flush();
    if (buffer.error()) {
        return {FileWriteStep::kWrite, buffer.error()};
    }
    return {FileWriteStep::kDone, {}};
}

}  // namespace

FileWriteResult writeAndClose(OwnedDescriptor& file,
                              const std::function<void(std::ostream&)>& write) {
    const FileWriteResult written = writeThrough(file.get(), write);
    if (written.failedStep != FileWriteStep::kDone) {
        return written;
    }
    // Some systems report a delayed write failure only at close, so it counts as kWrite.
    if (const std::error_code closing = file.close()) {
        return {FileWriteStep::kWrite, closing};
    }
    return {FileWriteStep::kDone, {}};
}

FileWriteResult writeToDescriptor(int descriptor, const std::function<void(std::ostream&)>& write) {
    // The descriptor may share its file or pipe with standard output: what was printed goes first.
    std::cout.flush();
    return writeThrough(descriptor, write);
}

}  // namespace habcalc

/*
 * Keeps scratch data in a file that has no name by the time data goes into it, so nothing is left
 * on disk once the descriptor closes. The constructor tries an unnamed file first and falls back
 * to one that is made and unlinked. Appends go to the descriptor's own position, while reads use
 * pread, which leaves that position alone, so the two can be mixed freely. A failed append stays
 * in error_ and stops later ones; a failed read is returned without being kept.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "system/interrupt_cleanup.h"
#include "system/scratch_file.h"

namespace habcalc {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// A file with no name at all, where the system can make one.
int openUnnamed(const std::filesystem::path& directory) {
#ifdef O_TMPFILE
    return ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#else
    (void)directory;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// A file made under a fresh name that is removed before the file is used; an ending signal in
// between removes it too.
int openAndUnlink(const std::filesystem::path& directory, std::error_code& failure) {
    const InterruptibleTemporary temporary((directory / "habcalc-scratch-XXXXXX").string());
    failure = temporary.error();
    return temporary.descriptor();
}

}  // namespace

ScratchFile::ScratchFile() {
    const std::filesystem::path directory = std::filesystem::temp_directory_path(error_);
    if (error_) {
        return;
    }
    int descriptor = openUnnamed(directory);
    if (descriptor < 0) {
        // The failure of openUnnamed is not kept, as it may just mean that the file system has no
        // O_TMPFILE; error_ takes the fallback's result.
        descriptor = openAndUnlink(directory, error_);
    }
    if (descriptor >= 0) {
        (void)fcntl(descriptor, F_SETFD, FD_CLOEXEC);
        file_ = OwnedDescriptor(descriptor);
    }
}

std::size_t ScratchFile::append(const char* data, std::size_t size) {
    std::size_t written = 0;
    while (!error_ && written < size) {
        const ssize_t wrote = ::write(file_.get(), data + written, size - written);
        if (wrote > 0) {
            written += static_cast<std::size_t>(wrote);
        } else if (wrote == 0) {
            // A write of 0 bytes makes no progress and sets no errno, so it ends the loop as a
            // full device.
            error_ = std::make_error_code(std::errc::no_space_on_device);
        } else if (errno != EINTR) {
            error_ = lastError();
        }
    }
    return written;
}

std::error_code ScratchFile::readAt(std::uint64_t offset, char* buffer, std::size_t size) {
    if (file_.get() < 0) {
        return error_;
    }
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read =
            ::pread(file_.get(), buffer + got, size - got, static_cast<off_t>(offset + got));
        if (read > 0) {
            got += static_cast<std::size_t>(read);
        } else if (read == 0) {
            // The file ended before size bytes were read, so a range reaching past the appended
            // data is an error, not a short read.
            return std::make_error_code(std::errc::io_error);
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return {};
}

}  // namespace habcalc

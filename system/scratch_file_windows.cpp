/*
 * Keeps scratch data in a temporary file that the system removes when its handle closes. The
 * constructor finds the temporary directory and opens a file there under a name not yet taken.
 * Appends and reads share one file position: a read seeks to its offset and an append seeks back
 * to the end, so they can alternate but must not run at the same time. A failed append stays in
 * error_ and blocks later ones; a failed read is returned without being kept.
 */
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>

#include "system/scratch_file.h"

namespace habcalc {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// A file that the system deletes when its last handle closes (_O_TEMPORARY), also when the
// process is ended, under a name no other file has.
int openDeletedOnClose(const std::filesystem::path& directory, std::error_code& failure) {
    const std::wstring stem = L"habcalc-scratch-" + std::to_wstring(_getpid()) + L"-";
    // Process 42 tries habcalc-scratch-42-0.tmp, then habcalc-scratch-42-1.tmp, and so on. _O_EXCL
    // makes a taken name fail with EEXIST, the one error that another number can cure; any other
    // ends the search at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path path = directory / (stem + std::to_wstring(attempt) + L".tmp");
        const int descriptor = _wopen(
            path.c_str(),
            _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY | _O_SHORT_LIVED | _O_NOINHERIT,
            _S_IREAD | _S_IWRITE);
        if (descriptor >= 0) {
            return descriptor;
        }
        if (errno != EEXIST) {
            failure = lastError();
            return -1;
        }
    }
    failure = std::make_error_code(std::errc::file_exists);
    return -1;
}

}  // namespace

ScratchFile::ScratchFile() {
    const std::filesystem::path directory = std::filesystem::temp_directory_path(error_);
    if (error_) {
        return;
    }
    const int descriptor = openDeletedOnClose(directory, error_);
    if (descriptor >= 0) {
        file_ = OwnedDescriptor(descriptor);
    }
}

std::size_t ScratchFile::append(const char* data, std::size_t size) {
    // An earlier readAt may have left the position in the middle of the file, where a write would
    // overwrite data.
    if (!error_ && _lseeki64(file_.get(), 0, SEEK_END) < 0) {
        error_ = lastError();
    }
    std::size_t written = 0;
    while (!error_ && written < size) {
        // _write takes its count as an unsigned int and returns an int, so larger sizes go out in
        // pieces whose length still fits the result.
        const std::size_t chunk = std::min<std::size_t>(size - written, INT_MAX);
        const int wrote = _write(file_.get(), data + written, static_cast<unsigned int>(chunk));
        if (wrote > 0) {
            written += static_cast<std::size_t>(wrote);
        } else if (wrote == 0) {
            error_ = std::make_error_code(std::errc::no_space_on_device);
        } else {
            error_ = lastError();
        }
    }
    return written;
}

std::error_code ScratchFile::readAt(std::uint64_t offset, char* buffer, std::size_t size) {
    if (file_.get() < 0) {
        return error_;
    }
    if (_lseeki64(file_.get(), static_cast<long long>(offset), SEEK_SET) < 0) {
        return lastError();
    }
    std::size_t got = 0;
    while (got < size) {
        const std::size_t chunk = std::min<std::size_t>(size - got, INT_MAX);
        const int read = _read(file_.get(), buffer + got, static_cast<unsigned int>(chunk));
        if (read > 0) {
            got += static_cast<std::size_t>(read);
        } else if (read == 0) {
            // The data ended before size bytes were read; a partly filled buffer is reported as an
            // error.
            return std::make_error_code(std::errc::io_error);
        } else {
            return lastError();
        }
    }
    return {};
}

}  // namespace habcalc

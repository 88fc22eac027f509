/*
 * Owns descriptors and runs stream buffers over them. Input is refilled by one successful read at
 * a time, and output leaves through writeBuffered, which overflow and sync share. Each stream
 * buffer keeps its first error and makes no system call after it.
 */
#include "system/descriptor_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "system/descriptor_io.h"

namespace habcalc {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

}  // namespace

OwnedDescriptor::~OwnedDescriptor() {
    (void)close();
}

OwnedDescriptor::OwnedDescriptor(OwnedDescriptor&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

OwnedDescriptor& OwnedDescriptor::operator=(OwnedDescriptor&& other) noexcept {
    // Without this test a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
        (void)close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

std::error_code OwnedDescriptor::close() {
    if (descriptor_ < 0) {
        return {};
    }
    const int descriptor = descriptor_;
    // Cleared before the system call, so a later close or the destructor cannot close the same
    // number again after the system has given it to another file.
    descriptor_ = -1;
    // On Linux the descriptor is gone even when close reports EINTR, so it is not retried.
    return ::close(descriptor) == 0 ? std::error_code{} : lastError();
}

std::error_code openForReading(const std::filesystem::path& path, OwnedDescriptor& file) {
    const int descriptor = openReadOnly(path);
    if (descriptor < 0) {
        return lastError();
    }
    // Owned from here on, so the early returns close it. Their error code is built before that
    // close runs, which therefore cannot overwrite errno first.
    OwnedDescriptor opened(descriptor);
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        return lastError();
    }
    if (S_ISDIR(status.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    file = std::move(opened);
    return {};
}

DescriptorInput::int_type DescriptorInput::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    // Only a failure is remembered. A read of 0 bytes leaves error_ clear, so a later call asks
    // the descriptor again.
    if (error_) {
        return traits_type::eof();
    }
    long long got = 0;
    do {
        got = readSome(descriptor_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        error_ = lastError();
    }
    if (got <= 0) {
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(buffer_[0]);
}

// With kEachLine there is no put area, so that every character comes through overflow, which
// sees the line ends; with kWhenFull characters go straight into the put area.
DescriptorOutput::DescriptorOutput(int descriptor, Flushing flushing)
    : descriptor_(descriptor), flushing_(flushing) {
    if (flushing_ == Flushing::kWhenFull) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        // An eof argument carries no character and only asks for a flush; not_eof turns it into a
        // value that means success.
        return writeBuffered() ? traits_type::not_eof(c) : traits_type::eof();
    }
    const char character = traits_type::to_char_type(c);
    if (flushing_ == Flushing::kEachLine) {
        buffer_[lineBuffered_++] = character;
        // Writing at a full buffer resets the count to 0, so the index above stays in range. For
        // "ab\n" two characters wait and the third sends all 3 bytes.
        const bool due = character == '\n' || lineBuffered_ == buffer_.size();
        return !due || writeBuffered() ? c : traits_type::eof();
    }
    if (!writeBuffered()) {
        return traits_type::eof();
    }
    *pptr() = character;
    // There is room for the character because writeBuffered has just reset the put area.
    pbump(1);
    return c;
}

int DescriptorOutput::sync() {
    return writeBuffered() ? 0 : -1;
}

bool DescriptorOutput::writeBuffered() {
    const bool byLine = flushing_ == Flushing::kEachLine;
    const char* next = byLine ? buffer_.data() : pbase();
    const char* const end = byLine ? buffer_.data() + lineBuffered_ : pptr();
    while (!error_ && next < end) {
        const long long written =
            writeSome(descriptor_, next, static_cast<std::size_t>(end - next));
        if (written > 0) {
            // A write may take only part: if 1000 of 3000 bytes go out, the next round offers the
            // remaining 2000.
            next += written;
        } else if (written == 0) {
            error_ = std::make_error_code(std::errc::io_error);  // no progress: do not spin
        } else if (errno != EINTR) {
            error_ = lastError();
        }
    }
    // The buffer is emptied after a failure too, which drops the unsent text and keeps room for
    // later characters.
    if (byLine) {
        lineBuffered_ = 0;
    } else {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    return !error_;
}

}  // namespace habcalc

#pragma once

#include <cstddef>
#include <cstdint>
#include <system_error>

#include "system/descriptor_streams.h"

namespace habcalc {

// A file in the temporary directory for bytes the run puts aside and reads back, leaving nothing
// behind however the run ends: on Linux it never has a name (where the file system allows);
// elsewhere on POSIX its name is removed as soon as it is open (an ending signal removes it in
// between); on Windows the system deletes it when the run's handle closes. Not safe to share
// between threads.
class ScratchFile {
  public:
    // Makes the file; when it cannot be made, error() says why and every call fails.
    ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::error_code error() const { return error_; }

    // Puts `size` bytes after those put before. Returns how many went in: fewer when writing
    // failed, and then error() says why.
    std::size_t append(const char* data, std::size_t size);

    // Reads `size` bytes from `offset` into `buffer`; the file ending before them is an error.
    std::error_code readAt(std::uint64_t offset, char* buffer, std::size_t size);

  private:
    OwnedDescriptor file_;
    std::error_code error_;
};

}  // namespace habcalc

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "system/descriptor_io.h"

namespace habcalc {

// Windows takes wide paths and byte counts as unsigned int, and opens files as text unless told
// otherwise.
int openReadOnly(const std::filesystem::path& path) {
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}

int standardInputDescriptor() {
    return _fileno(stdin);
}

// A descriptor that is not open would call the C library's handler for invalid parameters, which
// ends the process.
bool isTerminal(int descriptor) {
    if (descriptor < 0) {
        return false;
    }
    DWORD mode = 0;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool sameRegularFile(int, int) {
    return false;
}

bool descriptorOnFile(int, const std::filesystem::path&) {
    return false;
}

bool leadToOnePipe(const std::filesystem::path&, const std::filesystem::path&) {
    return false;
}

long long readSome(int descriptor, char* buffer, std::size_t size) {
    return _read(descriptor, buffer, static_cast<unsigned int>(size));
}

long long writeSome(int descriptor, const char* data, std::size_t size) {
    return _write(descriptor, data, static_cast<unsigned int>(size));
}

}  // namespace habcalc

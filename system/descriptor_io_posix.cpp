#include <fcntl.h>
#include <unistd.h>

#include "system/descriptor_io.h"

namespace habcalc {

int openReadOnly(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int standardInputDescriptor() {
    return STDIN_FILENO;
}

bool isTerminal(int descriptor) {
    return isatty(descriptor) != 0;
}

long long readSome(int descriptor, char* buffer, std::size_t size) {
    return ::read(descriptor, buffer, size);
}

long long writeSome(int descriptor, const char* data, std::size_t size) {
    return ::write(descriptor, data, size);
}

}  // namespace habcalc

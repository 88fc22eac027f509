#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "system/file_identity.h"
#include "system/file_replacement.h"

namespace habcalc {
namespace {

namespace fs = std::filesystem;

// Windows cannot rename over an open or existing file the way POSIX systems can, so there the
// file is written in place, in text mode as the console is.
FileWriteResult writeInPlace(const fs::path& path,
                             const std::function<void(std::ostream&)>& write) {
    const int descriptor =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_TEXT, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) {
        return {FileWriteStep::kOpen, {errno, std::generic_category()}};
    }
    OwnedDescriptor file(descriptor);
    return writeAndClose(file, write);
}

}  // namespace

FileWriteResult writeWholeFile(const fs::path& path,
                               const std::function<void(std::ostream&)>& write) {
    return writeInPlace(followLinks(path), write);
}

}  // namespace habcalc

#include "app/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <io.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/descriptor_streams.h"
#include "app/file_identity.h"

namespace habcalc {
namespace {

namespace fs = std::filesystem;

FileWriteResult writeAndClose(OwnedDescriptor& file,
                              const std::function<void(std::ostream&)>& write) {
    DescriptorOutput buffer(file.get());
    std::ostream out(&buffer);
    write(out);
    out.flush();
    if (buffer.error()) {
        return {FileWriteStep::kWrite, buffer.error()};
    }
    if (const std::error_code closing = file.close()) {
        return {FileWriteStep::kWrite, closing};
    }
    return {FileWriteStep::kDone, {}};
}

#ifdef _WIN32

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

#else

constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0666;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// What is at the end of the links: nothing yet, a regular file (with its permission bits), or
// something to be written in place.
struct Target {
    fs::path path;
    bool replaceable;
    mode_t mode;
};

mode_t newFileMode() {
    const mode_t mask = umask(0);  // the only way to read it; set back at once
    umask(mask);
    return kNewFileMode & ~mask;
}

Target targetOf(const fs::path& path) {
    const fs::path target = followLinks(path);
    struct stat status {};
    if (stat(target.c_str(), &status) == 0) {
        return {target, S_ISREG(status.st_mode), status.st_mode & kPermissionBits};
    }
    // A path that cannot be examined for another reason is opened in place, which then fails
    // and says why.
    return {target, errno == ENOENT, newFileMode()};
}

FileWriteResult writeInPlace(const fs::path& path,
                             const std::function<void(std::ostream&)>& write) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0) {
        return {FileWriteStep::kOpen, lastError()};
    }
    OwnedDescriptor file(descriptor);
    return writeAndClose(file, write);
}

FileWriteResult replaceFile(const Target& target, const std::function<void(std::ostream&)>& write) {
    const fs::path directory = target.path.has_parent_path() ? target.path.parent_path() : ".";
    // Hidden, and unique by mkstemp's six letters. Built by appending: "." + std::string raises
    // a false -Wrestrict warning in g++ 12 at -O2.
    std::string name = ".";
    name += target.path.filename().string();
    name += ".XXXXXX";
    std::string temporary = (directory / name).string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return {FileWriteStep::kOpen, lastError()};
    }
    OwnedDescriptor file(descriptor);
    // A file system without Unix permissions refuses this; the text still matters more.
    (void)fchmod(descriptor, target.mode);
    FileWriteResult result = writeAndClose(file, write);
    if (result.failedStep == FileWriteStep::kDone &&
        std::rename(temporary.c_str(), target.path.c_str()) != 0) {
        result = {FileWriteStep::kWrite, lastError()};
    }
    if (result.failedStep != FileWriteStep::kDone) {
        ::unlink(temporary.c_str());
    }
    return result;
}

}  // namespace

FileWriteResult writeWholeFile(const fs::path& path,
                               const std::function<void(std::ostream&)>& write) {
    const Target target = targetOf(path);
    if (!target.replaceable) {
        return writeInPlace(path, write);
    }
    return replaceFile(target, write);
}

}  // namespace habcalc

#endif

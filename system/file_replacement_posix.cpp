#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "system/file_identity.h"
#include "system/file_replacement.h"

namespace habcalc {
namespace {

namespace fs = std::filesystem;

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

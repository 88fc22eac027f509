#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <string>

#include "system/file_identity.h"
#include "system/file_replacement.h"
#include "system/interrupt_cleanup.h"

namespace habcalc {
namespace {

namespace fs = std::filesystem;

using Writer = std::function<void(std::ostream&)>;

constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0666;
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

mode_t newFileMode() {
    const mode_t mask = umask(0);  // the only way to read it; set back at once
    umask(mask);
    return kNewFileMode & ~mask;
}

// The standard output or error descriptor that holds the file `status` describes, if one does.
std::optional<int> standardStreamHolding(const struct stat& status) {
    for (const int descriptor : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {};
        if (fstat(descriptor, &stream) == 0 && sameFile(stream, status)) {
            return descriptor;
        }
    }
    return std::nullopt;
}

FileWriteResult writeToOpenDescriptor(int descriptor, const Writer& write) {
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0) {
        return {FileWriteStep::kOpen, lastError()};
    }
    if ((flags & O_ACCMODE) == O_RDONLY) {
        return {FileWriteStep::kOpen, std::make_error_code(std::errc::bad_file_descriptor)};
    }
    return writeToDescriptor(descriptor, write);
}

// A file that others hold (its owner, its other names) keeps its identity: it is emptied and
// written through the descriptor the system let the run open.
FileWriteResult writeOver(OwnedDescriptor& file, const Writer& write) {
    if (ftruncate(file.get(), 0) != 0) {
        return {FileWriteStep::kWrite, lastError()};
    }
    return writeAndClose(file, write);
}

// ".NAME.XXXXXX" beside `target`, NAME cut (not inside a UTF-8 sequence) so that the whole name
// stays within what the directory allows.
std::string temporaryPattern(const fs::path& target) {
    const fs::path directory = target.has_parent_path() ? target.parent_path() : ".";
    const long limit = pathconf(directory.c_str(), _PC_NAME_MAX);
    const std::size_t nameLimit = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
    const std::size_t room = nameLimit - 1 - kTemporarySuffix.size();
    std::string name = target.filename().string();
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        name.resize(cut);
    }
    // Built by appending: "." + std::string raises a false -Wrestrict warning in g++ 12 at -O2.
    std::string pattern = ".";
    pattern += name;
    pattern += kTemporarySuffix;
    return (directory / pattern).string();
}

// The file the run may replace, as the system opened it: its descriptor (for writing in place
// when it cannot be replaced) and what it was. None for a path where nothing exists yet.
struct OpenedTarget {
    OwnedDescriptor& file;
    const struct stat& status;
};

// Whether the temporary file can stand for the old one: its group, where that differs.
bool takesGroup(int temporary, const struct stat& old) {
    struct stat made {};
    return fstat(temporary, &made) == 0 &&
           (made.st_gid == old.st_gid ||
            fchown(temporary, static_cast<uid_t>(-1), old.st_gid) == 0);
}

FileWriteResult replaceFile(const fs::path& path, const std::optional<OpenedTarget>& old,
                            const Writer& write) {
    const fs::path target = old ? followLinks(path) : path;
    InterruptibleTemporary temporary(temporaryPattern(target));
    if (temporary.descriptor() < 0) {
        const std::error_code failure = temporary.error();
        const bool directoryRefused = failure == std::errc::permission_denied ||
                                      failure == std::errc::operation_not_permitted;
        if (old && directoryRefused) {
            return writeOver(old->file, write);
        }
        return {FileWriteStep::kOpen, failure};
    }
    OwnedDescriptor file(temporary.descriptor());
    if (old && !takesGroup(file.get(), old->status)) {
        return writeOver(old->file, write);
    }
    const mode_t mode = old ? old->status.st_mode & kPermissionBits : newFileMode();
    const std::error_code bits = fchmod(file.get(), mode) == 0 ? std::error_code{} : lastError();
    const FileWriteResult written = writeAndClose(file, write);
    if (written.failedStep != FileWriteStep::kDone) {
        return written;
    }
    // The path must still lead to the file the system let the run open; if it changed, the
    // text goes through that open file instead.
    struct stat now {};
    if (old && (lstat(target.c_str(), &now) != 0 || !sameFile(now, old->status))) {
        return writeOver(old->file, write);
    }
    if (const std::error_code renaming = temporary.renameTo(target.string())) {
        return {FileWriteStep::kWrite, renaming};
    }
    if (bits) {
        return {FileWriteStep::kPermissionBitsLost, bits};
    }
    return {FileWriteStep::kDone, {}};
}

// Removes what `path` leads to if it is still the file `placeholder` describes.
void removePlaceholder(const fs::path& path, const struct stat& placeholder) {
    const fs::path target = followLinks(path);
    struct stat now {};
    if (lstat(target.c_str(), &now) == 0 && sameFile(now, placeholder)) {
        (void)unlink(target.c_str());
    }
}

FileWriteResult writeExisting(const fs::path& path, bool danglingLink, const Writer& write) {
    // O_CREAT as the shell's ">" opens, so that the same protections apply; without O_TRUNC,
    // so that a refusal or a failure later keeps the old text. Through a dangling link this
    // makes the file the link points to, as ">" does.
    const int opened =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, kNewFileMode);
    if (opened < 0) {
        return {FileWriteStep::kOpen, lastError()};
    }
    OwnedDescriptor file(opened);
    struct stat status {};
    if (fstat(opened, &status) != 0) {
        return {FileWriteStep::kOpen, lastError()};
    }
    if (!S_ISREG(status.st_mode)) {
        return writeAndClose(file, write);
    }
    if (const std::optional<int> stream = standardStreamHolding(status)) {
        return writeToOpenDescriptor(*stream, write);
    }
    if (status.st_uid != geteuid() || status.st_nlink > 1) {
        return writeOver(file, write);
    }
    const FileWriteResult result = replaceFile(path, OpenedTarget{file, status}, write);
    const bool failed =
        result.failedStep == FileWriteStep::kOpen || result.failedStep == FileWriteStep::kWrite;
    if (danglingLink && failed) {
        removePlaceholder(path, status);
    }
    return result;
}

}  // namespace

FileWriteResult writeWholeFile(const fs::path& path, const Writer& write) {
    if (const std::optional<int> descriptor = descriptorNamedBy(path)) {
        return writeToOpenDescriptor(*descriptor, write);
    }
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT) {
            return {FileWriteStep::kOpen, lastError()};
        }
        // Nothing there yet: the new name appears only with the whole file.
        return replaceFile(path, std::nullopt, write);
    }
    struct stat status {};
    const bool danglingLink = S_ISLNK(link.st_mode) && stat(path.c_str(), &status) != 0;
    return writeExisting(path, danglingLink, write);
}

}  // namespace habcalc

/*
 * Tells whether writing through two paths would reach the same file. Each path is followed through
 * its symbolic links, then stands for a device and inode if a regular file is there, or for a
 * normalized absolute path if nothing is. Anything else, such as a directory or a failed lookup,
 * becomes monostate, which matches nothing.
 */
#include "app/file_identity.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <variant>

namespace habcalc {
namespace {

namespace fs = std::filesystem;

// Bounds the walk in followLinks, so links that form a loop still end it.
constexpr int kMostLinks = 40;

struct ExistingFile {
    dev_t device;
    ino_t inode;
    bool operator==(const ExistingFile&) const = default;
};

// What a write through `path` would replace: an existing regular file, a path with nothing yet,
// or nothing comparable.
using WriteTarget = std::variant<std::monostate, ExistingFile, fs::path>;

WriteTarget writeTarget(const fs::path& path) {
    const fs::path target = followLinks(path);
    struct stat status {};
    if (stat(target.c_str(), &status) == 0) {
        if (S_ISREG(status.st_mode)) {
            return ExistingFile{status.st_dev, status.st_ino};
        }
        return std::monostate{};
    }
    if (errno != ENOENT) {
        return std::monostate{};
    }
    std::error_code error;
    // Also resolves links in the parent directories that exist, so two spellings of a file not yet
    // created compare equal.
    const fs::path canonical = fs::weakly_canonical(fs::absolute(target, error), error);
    if (error) {
        return std::monostate{};
    }
    return canonical.lexically_normal();
}

}  // namespace

fs::path followLinks(const fs::path& path) {
    fs::path current = path;
    for (int links = 0; links < kMostLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) {
            return current;
        }
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            return current;
        }
        // A relative target counts from the link's own directory: "a/link" pointing to "b" leads
        // to "a/b".
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;
}

bool nameSameFile(const fs::path& a, const fs::path& b) {
    const WriteTarget first = writeTarget(a);
    // Two monostates compare equal, so without the first test two directories would pass as one
    // file.
    return !std::holds_alternative<std::monostate>(first) && first == writeTarget(b);
}

}  // namespace habcalc

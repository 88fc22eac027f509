#include "system/file_identity.h"

#include <system_error>
#include <variant>

namespace habcalc {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;

// An existing regular file, compared by what the system says identifies it (device and inode on
// POSIX systems), so hard links and links count as the same file.
struct ExistingFile {
    fs::path path;
    bool operator==(const ExistingFile& other) const {
        std::error_code error;
        return fs::equivalent(path, other.path, error) && !error;
    }
};

// What a write through `path` would replace: an existing regular file, a path with nothing yet,
// or nothing comparable.
using WriteTarget = std::variant<std::monostate, ExistingFile, fs::path>;

WriteTarget writeTarget(const fs::path& path) {
    const fs::path target = followLinks(path);
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::regular) {
        return ExistingFile{target};
    }
    if (status.type() != fs::file_type::not_found) {
        return std::monostate{};
    }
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
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;
}

bool nameSameFile(const fs::path& a, const fs::path& b) {
    const WriteTarget first = writeTarget(a);
    return !std::holds_alternative<std::monostate>(first) && first == writeTarget(b);
}

}  // namespace habcalc

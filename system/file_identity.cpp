/*
 * Decides whether two paths reach the same file or the same one-time input. Names of descriptors
 * are recognised by spelling first; other paths are reduced by writeTarget to an existing file, a
 * path still free, or nothing comparable, and those results are compared. The answers describe the
 * file system at the moment of the call.
 */
#include "system/file_identity.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

#include "system/descriptor_io.h"

namespace habcalc {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;

// An existing regular file, compared by what the system says identifies it (device and inode on
// POSIX systems), so hard links and links count as the same file.
struct ExistingFile {
    fs::path path;
    bool operator==(const ExistingFile& other) const {
        // A file that can no longer be examined compares unequal.
        std::error_code error;
        return fs::equivalent(path, other.path, error) && !error;
    }
};

// What a write through `path` would replace: an existing regular file, a path with nothing yet,
// or nothing comparable.
using WriteTarget = std::variant<std::monostate, ExistingFile, fs::path>;

WriteTarget writeTarget(const fs::path& path) {
    // Tested before links are followed, because a name such as /dev/stdout can itself be a link
    // that leads to a regular file.
    if (descriptorNamedBy(path)) {
        return std::monostate{};
    }
    const fs::path target = followLinks(path);
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    // The type alone decides here. A status that could not be determined is neither regular nor
    // not_found, so it ends as not comparable.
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

std::optional<int> descriptorNumber(std::string_view digits) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The digits must be used up entirely: "7" gives 7, while "7/x" stops at the slash and gives
    // nothing.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<int> descriptorNamedBy(const fs::path& path) {
    constexpr std::array<std::pair<std::string_view, int>, 3> kStandardNames{{
        {"/dev/stdin", 0},
        {"/dev/stdout", 1},
        {"/dev/stderr", 2},
    }};
    constexpr std::array<std::string_view, 2> kDirectories{"/dev/fd/", "/proc/self/fd/"};
    std::error_code error;
    // Made absolute without following links, so with /dev as the working directory fd/3 becomes
    // /dev/fd/3 and gives 3.
    const std::string name = fs::absolute(path, error).lexically_normal().generic_string();
    if (error) {
        return std::nullopt;
    }
    for (const auto& [standardName, descriptor] : kStandardNames) {
        if (name == standardName) {
            return descriptor;
        }
    }
    for (const std::string_view directory : kDirectories) {
        if (name.starts_with(directory)) {
            return descriptorNumber(std::string_view(name).substr(directory.size()));
        }
    }
    return std::nullopt;
}

fs::path followLinks(const fs::path& path) {
    fs::path current = path;
    // The limit ends a cycle of links, which would otherwise loop forever; the path reached by
    // then is returned.
    for (int links = 0; links < kMostLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) {
            return current;
        }
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            return current;
        }
        // For a link /a/b/l that holds ../c, the next path is /a/b/../c.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;
}

bool nameSameReadOnceInput(const fs::path& a, const fs::path& b) {
    const std::optional<int> first = descriptorNamedBy(a);
    // Two empty optionals compare equal, so without testing first any two ordinary paths would
    // match.
    if (first && first == descriptorNamedBy(b)) {
        return true;
    }
    return leadToOnePipe(a, b);
}

bool nameSameFile(const fs::path& a, const fs::path& b) {
    const WriteTarget first = writeTarget(a);
    // Two monostate values would compare equal as well, so the first is ruled out; testing one
    // side suffices, since different alternatives never match.
    return !std::holds_alternative<std::monostate>(first) && first == writeTarget(b);
}

bool replacesInput(const fs::path& output, const fs::path& input) {
    const std::optional<int> descriptor = descriptorNamedBy(input);
    if (!descriptor) {
        return nameSameFile(output, input);
    }
    const WriteTarget target = writeTarget(output);
    const ExistingFile* file = std::get_if<ExistingFile>(&target);
    // An output that does not exist yet gives no ExistingFile, so it cannot be the file behind the
    // descriptor.
    return file != nullptr && descriptorOnFile(*descriptor, file->path);
}

}  // namespace habcalc

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "system/file_identity.h"
#include "system/file_replacement.h"

namespace habcalc {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 100;
constexpr int kNameLetters = 6;

std::error_code lastSystemError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

// What is at the end of the links: nothing yet or a file on disk, which is replaced; a read-only
// file; or something to be written in place (a directory, which the open then refuses, or a
// device such as NUL or CON, or a pipe).
enum class TargetKind { kReplaceable, kReadOnly, kInPlace };

TargetKind kindOf(const fs::path& target) {
    // Asking for no access at all, so that a program holding the file without sharing it does
    // not stop the look.
    const HANDLE handle =
        CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A path that cannot be examined for another reason is opened in place, which then fails
        // and says why.
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? TargetKind::kReplaceable
                   : TargetKind::kInPlace;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool onDisk =
        GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    if (!onDisk || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return TargetKind::kInPlace;
    }
    return (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? TargetKind::kReadOnly
                                                                         : TargetKind::kReplaceable;
}

// Text mode, as the console is: each line ends in CR LF.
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

// Six letters and digits for a temporary file's name, different on each call and in each
// process; the exclusive create below makes the name unique.
std::wstring nameLetters() {
    static std::uint64_t calls = 0;
    std::uint64_t mixed = (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32U) ^
                          GetTickCount64() ^ (++calls * 0x9E3779B97F4A7C15ULL);
    constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::uint64_t kLetterCount = sizeof(kLetters) / sizeof(kLetters[0]) - 1;
    std::wstring letters;
    for (int i = 0; i < kNameLetters; ++i) {
        letters += kLetters[mixed % kLetterCount];
        mixed /= kLetterCount;
    }
    return letters;
}

// Creates a new file beside the target, named as on POSIX systems (".output.csv.XXXXXX"), and
// opens it for writing as text. Returns the descriptor, or -1 with errno set.
int createTemporary(const fs::path& target, fs::path& temporary) {
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(L".");
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::wstring name = L".";
        name += target.filename().wstring();
        name += L".";
        name += nameLetters();
        temporary = directory / name;
        int descriptor = -1;
        const errno_t error = _wsopen_s(&descriptor, temporary.c_str(),
                                        _O_WRONLY | _O_CREAT | _O_EXCL | _O_TEXT | _O_NOINHERIT,
                                        _SH_DENYRW, _S_IREAD | _S_IWRITE);
        if (error == 0) {
            return descriptor;
        }
        if (error != EEXIST) {
            errno = error;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

FileWriteResult replaceFile(const fs::path& target,
                            const std::function<void(std::ostream&)>& write) {
    fs::path temporary;
    const int descriptor = createTemporary(target, temporary);
    if (descriptor < 0) {
        return {FileWriteStep::kOpen, {errno, std::generic_category()}};
    }
    OwnedDescriptor file(descriptor);
    FileWriteResult result = writeAndClose(file, write);
    // Refused while another program holds the old file open without sharing it (a spreadsheet
    // showing it, say), which then stays as it was.
    if (result.failedStep == FileWriteStep::kDone &&
        MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        result = {FileWriteStep::kWrite, lastSystemError()};
    }
    if (result.failedStep != FileWriteStep::kDone) {
        DeleteFileW(temporary.c_str());
    }
    return result;
}

}  // namespace

FileWriteResult writeWholeFile(const fs::path& path,
                               const std::function<void(std::ostream&)>& write) {
    const fs::path target = followLinks(path);
    switch (kindOf(target)) {
        case TargetKind::kReplaceable:
            return replaceFile(target, write);
        case TargetKind::kReadOnly:
            // Windows refuses to open a read-only file for writing and to replace it; refusing
            // here says so the same way on every Windows and under Wine, whose replacement does
            // not look at the attribute.
            return {FileWriteStep::kOpen,
                    {static_cast<int>(ERROR_ACCESS_DENIED), std::system_category()}};
        case TargetKind::kInPlace:
            return writeInPlace(path, write);
    }
    return writeInPlace(path, write);
}

}  // namespace habcalc

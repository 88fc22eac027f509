/*
 * Reads a profile's numbers from a path or standard input and prints what went wrong. Bytes go
 * from a descriptor through a stream buffer to readInputNumbers; the two report functions turn the
 * resulting InputRead into lines, one for a failure and one for each warning.
 */
#include "cli/profile_file.h"

#include <istream>

#include "render/read_messages.h"
#include "render/terminal_text.h"
#include "system/descriptor_io.h"
#include "system/descriptor_streams.h"

namespace habcalc {

std::string inputName(const std::filesystem::path& path) {
    return path == kStandardInputPath ? std::string("standard input") : terminalText(path.string());
}

ProfileFileRead readProfileFile(const std::filesystem::path& path, const InputNumbers& start) {
    // Stays unopened for standard input; otherwise it must outlive `buffer`, which reads through
    // its descriptor.
    OwnedDescriptor file;
    if (path != kStandardInputPath) {
        if (const std::error_code failure = openForReading(path, file)) {
            return {failure, false, {start, 0, ReadFailure::kNoNumberLeft}};
        }
    }
    DescriptorInput buffer(path == kStandardInputPath ? standardInputDescriptor() : file.get());
    std::istream in(&buffer);
    const InputRead read = readInputNumbers(in, start);
    // A failed read is no end of the file: what came before it is not the whole profile.
    if (buffer.error()) {
        // Numbers already parsed are dropped: four good ones before the error still give back
        // `start`.
        return {buffer.error(), true, {start, 0, ReadFailure::kNoNumberLeft}};
    }
    return {{}, false, read};
}

void reportReadFailure(std::ostream& err, const std::filesystem::path& path,
                       const InputRead& read) {
    if (read.failure == ReadFailure::kNone) {
        return;
    }
    err << readFailureMessage(inputName(path), read) << std::endl;
}

void reportReadWarnings(std::ostream& err, std::string_view source, const InputRead& read) {
    for (std::size_t i = 0; i < read.warningCount; ++i) {
        err << readWarningMessage(source, read, read.warnings[i]) << std::endl;
    }
}

}  // namespace habcalc

/*
 * Reads the nine numbers from a file or from standard input, and prints what was read and what
 * went wrong. readProfileFile keeps a failure to open apart from a failure while reading, and
 * reportReadFailure and reportReadWarnings turn the outcome of the read into lines on the error
 * stream. readInputFile works on a design that is already loaded: it reports its problems, then
 * echoes the numbers and the profile made from them.
 */
#include "cli/input_file.h"

#include <unistd.h>

#include <istream>

#include "render/read_messages.h"
#include "system/descriptor_streams.h"

namespace habcalc {
namespace {

TerraformAmounts amountsOf(const InputNumbers& numbers) {
    return profileFromNumbers(numbers).terraform;
}

void echoAmounts(std::ostream& out, const TerraformAmounts& amounts) {
    out << "Terra: " << amounts[kGrav] << ", " << amounts[kTemp] << ", " << amounts[kRad]
        << std::endl;
}

}  // namespace

std::string inputName(const std::filesystem::path& path) {
    return path == kStandardInputPath ? std::string("standard input") : path.string();
}

ProfileFileRead readProfileFile(const std::filesystem::path& path, const InputNumbers& start) {
    // Stays empty for standard input, which is read through its own descriptor and not owned here.
    // It is declared before the buffer and the stream, so it is destroyed after them and the
    // descriptor outlasts its readers.
    OwnedDescriptor file;
    if (path != kStandardInputPath) {
        if (const std::error_code failure = openForReading(path, file)) {
            // No number was read, so the count is 0 and `start` comes back as it was. Callers tell
            // this from a file without numbers by openFailure, which is empty in the other return.
            return {failure, {start, 0, ReadFailure::kNoNumberLeft}};
        }
    }
    DescriptorInput buffer(path == kStandardInputPath ? STDIN_FILENO : file.get());
    std::istream in(&buffer);
    return {{}, readInputNumbers(in, start)};
}

// The bounds are printed as given, even where the profile shows a dimension as immune.
void echoInputNumbers(std::ostream& out, const InputNumbers& numbers, std::string_view heading) {
    out << heading << std::endl;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        // Dimension i has its low bound at kFirstBound + 2 * i and its high bound right after it,
        // so dimension 1 uses offsets 2 and 3.
        out << kDimensionNames[i] << ": " << numbers[kFirstBound + 2 * i] << " - "
            << numbers[kFirstBound + 2 * i + 1] << std::endl;
    }
    echoAmounts(out, amountsOf(numbers));
    out << std::endl;
}

void echoProfile(std::ostream& out, const HabitatProfile& profile) {
    out << "Resulting input: " << std::endl;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        const ToleranceRange& range = profile.ranges[i];
        out << kDimensionNames[i] << ": ";
        // An immune range has no ends to show, so the word takes their place.
        if (isImmune(range)) {
            out << "immune" << std::endl;
        } else {
            out << range.low << " - " << range.high << std::endl;
        }
    }
    echoAmounts(out, profile.terraform);
    out << std::endl;
}

void reportReadFailure(std::ostream& err, const std::filesystem::path& path,
                       const InputRead& read) {
    if (read.failure == ReadFailure::kNone) {
        return;
    }
    err << readFailureMessage(inputName(path), read) << std::endl;
}

void reportReadWarnings(std::ostream& err, std::string_view source, const InputRead& read) {
    // Just the first warningCount entries of `warnings` are filled in by the read.
    for (std::size_t i = 0; i < read.warningCount; ++i) {
        err << readWarningMessage(source, read, read.warnings[i]) << std::endl;
    }
}

void readInputFile(const DesignSource& source, const LoadedDesign& loaded, std::ostream& out,
                   std::ostream& err) {
    const bool overridden = hasOverrides(source.overrides);
    // source.file is tested first because a design may come without a file, and then there is no
    // path to print.
    if (source.file && !loaded.fileOpened) {
        out << "Could not open " << source.file->string() << " file" << std::endl << std::endl;
    }
    reportLoadProblems(err, source, loaded);
    // Without a file and without design options there is nothing of the user's to echo. The
    // problems have been reported by then.
    if (source.file && !loaded.fileOpened && !overridden) {
        return;
    }
    std::string_view heading = "Read from file: ";
    if (overridden) {
        heading =
            loaded.fileOpened ? "Read from file and command line: " : "Read from command line: ";
    }
    echoInputNumbers(out, loaded.design.numbers, heading);
    echoProfile(out, profileFromNumbers(loaded.design.numbers));
}

}  // namespace habcalc

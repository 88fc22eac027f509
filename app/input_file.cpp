/*
 * Loads a design and echoes it on the console: first the numbers, then the profile they give.
 * readInputFile drives the stage: it takes the numbers from loadDesign, reports a file that would
 * not open or a number that stopped the reading, and then calls both echoes. readProfileFile reads
 * one file on top of given starting values.
 */
#include "app/input_file.h"

#include <fstream>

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

std::optional<InputRead> readProfileFile(const std::filesystem::path& path,
                                         const InputNumbers& start) {
    // Opening a directory succeeds on some systems and reads as empty; it is no profile file.
    std::error_code ignored;
    // This overload does not throw: a path that cannot be examined counts as no directory, and the
    // open below decides.
    if (std::filesystem::is_directory(path, ignored)) {
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in.is_open()) {
        return std::nullopt;
    }
    return readInputNumbers(in, start);
}

void echoInputNumbers(std::ostream& out, const InputNumbers& numbers, std::string_view heading) {
    out << heading << std::endl;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        // The bounds lie in pairs from kFirstBound on, low before high, so i = 2 reads offsets 4
        // and 5.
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
    err << path.string() << ": " << describeReadFailure(read)
        << "; it and the numbers after it keep their defaults." << std::endl;
}

LoadedDesign readInputFile(const DesignSource& source, std::ostream& out, std::ostream& err) {
    const LoadedDesign loaded = loadDesign(source);
    const bool overridden = hasOverrides(source.overrides);
    // Without overrides only the defaults would be left to show, so the stage ends here; with them
    // the echo still follows.
    if (source.file && !loaded.fileOpened) {
        out << "Could not open " << source.file->string() << " file" << std::endl << std::endl;
        if (!overridden) {
            return loaded;
        }
    }
    // Dereferencing source.file relies on loadDesign setting read only when a file was named.
    if (loaded.read) {
        reportReadFailure(err, *source.file, *loaded.read);
    }
    std::string_view heading = "Read from file: ";
    if (overridden) {
        heading =
            loaded.fileOpened ? "Read from file and command line: " : "Read from command line: ";
    }
    echoInputNumbers(out, loaded.design.numbers, heading);
    echoProfile(out, profileFromNumbers(loaded.design.numbers));
    return loaded;
}

}  // namespace habcalc

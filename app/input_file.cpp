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
    if (std::filesystem::is_directory(path, ignored)) {
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in.is_open()) {
        return std::nullopt;
    }
    return readInputNumbers(in, start);
}

void echoInputNumbers(std::ostream& out, const InputNumbers& numbers) {
    out << "Read from file: " << std::endl;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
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

bool readInputFile(const std::filesystem::path& path, HabitatProfile& profile, std::ostream& out,
                   std::ostream& err) {
    const std::optional<InputRead> read = readProfileFile(path, startingNumbers(profile));
    if (!read) {
        out << "Could not open " << path.string() << " file" << std::endl << std::endl;
        return false;
    }
    reportReadFailure(err, path, *read);
    echoInputNumbers(out, read->numbers);
    profile = profileFromNumbers(read->numbers);
    echoProfile(out, profile);
    return true;
}

}  // namespace habcalc

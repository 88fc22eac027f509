/*
 * Prints a loaded design for the console in two blocks, first the numbers as they were given and
 * then the profile made from them. printInputStage directs this: it reports problems with the file
 * first, picks the heading by where the numbers came from, and then calls the two echo functions.
 */
#include "cli/input_echo.h"

namespace habcalc {
namespace {

// The amounts are taken through the profile, so both blocks show the same ones.
TerraformAmounts amountsOf(const InputNumbers& numbers) {
    return profileFromNumbers(numbers).terraform;
}

void echoAmounts(std::ostream& out, const TerraformAmounts& amounts) {
    out << "Terra: " << amounts[kGrav] << ", " << amounts[kTemp] << ", " << amounts[kRad]
        << std::endl;
}

}  // namespace

void echoInputNumbers(std::ostream& out, const InputNumbers& numbers, std::string_view heading) {
    out << heading << std::endl;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        // The bounds lie in pairs, low then high: dimension 2 has its low bound at kFirstBound + 4
        // and its high bound at kFirstBound + 5.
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

void printInputStage(const DesignSource& source, const LoadedDesign& loaded, std::ostream& out,
                     std::ostream& err) {
    const bool overridden = hasOverrides(source.overrides);
    const bool failedToOpen = fileFailedToOpen(source, loaded);
    if (failedToOpen) {
        out << "Could not open " << source.file->string() << " file" << std::endl << std::endl;
    }
    reportLoadProblems(err, source, loaded);
    // The return comes after reportLoadProblems, so the reason still reaches `err`. With design
    // options there are numbers worth showing even without the file, and the echo goes on.
    if (failedToOpen && !overridden) {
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

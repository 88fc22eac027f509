#include "cli/design_source.h"

#include "cli/profile_file.h"
#include "render/read_messages.h"
#include "render/text_join.h"

namespace habcalc {

LoadedDesign loadDesign(const DesignSource& source) {
    const InputNumbers defaults = startingNumbers(kDefaultProfile);
    LoadedDesign loaded{{{}, defaults}, false, false, std::nullopt, {}, false};
    if (source.file) {
        const ProfileFileRead file = readProfileFile(*source.file, defaults);
        loaded.openFailure = file.openFailure;
        loaded.readFailed = file.readFailed;
        loaded.fileOpened = !file.openFailure;
        loaded.fileMissing =
            source.fileMayBeMissing && file.openFailure == std::errc::no_such_file_or_directory;
        if (loaded.fileOpened) {
            loaded.read = file.read;
        }
    }
    if (loaded.read) {
        loaded.design.numbers = loaded.read->numbers;
        loaded.design.name = source.file->string();
    } else if (!source.overrides.text.empty()) {
        loaded.design.name = "defaults";
    }
    loaded.design.numbers = withOverrides(loaded.design.numbers, source.overrides);
    if (!source.overrides.text.empty()) {
        loaded.design.name += ' ';
        loaded.design.name += source.overrides.text;
    }
    return loaded;
}

bool fileFailedToOpen(const DesignSource& source, const LoadedDesign& loaded) {
    return source.file && !loaded.fileOpened && !loaded.fileMissing;
}

namespace {

void reportFileProblems(std::ostream& err, const DesignSource& source, const LoadedDesign& loaded) {
    if (!source.file || loaded.fileMissing) {
        return;
    }
    if (!loaded.fileOpened) {
        err << "habcalc: could not " << (loaded.readFailed ? "read " : "open ")
            << inputName(*source.file) << ": " << loaded.openFailure.message()
            << "; scoring against the "
            << (hasOverrides(source.overrides) ? "design options over the " : "")
            << "default profile" << std::endl;
        return;
    }
    reportReadWarnings(err, inputName(*source.file), *loaded.read);
    reportReadFailure(err, *source.file, *loaded.read);
}

// A bound above the scale counts as 100 from an option as from a file, and is said alike;
// bounds of an immune dimension are not used, so they are not worth a word.
void reportOverrideWarnings(std::ostream& err, const DesignOverrides& overrides) {
    for (std::size_t dimension = 0; dimension < kDimensionCount; ++dimension) {
        const std::size_t low = kFirstBound + 2 * dimension;
        const std::optional<std::int16_t> a = overrides.numbers[low];
        const std::optional<std::int16_t> b = overrides.numbers[low + 1];
        if (!a || !b || *a < 0 || *b < 0) {
            continue;
        }
        const std::string option = joined(
            {kBoundsOptionNames[dimension], " ", std::to_string(*a), ":", std::to_string(*b)});
        for (const std::size_t bound : {low, low + 1}) {
            const std::int16_t value = bound == low ? *a : *b;
            if (value > kScaleMax) {
                err << boundOptionWarningMessage(option, bound, value) << std::endl;
            }
        }
    }
}

}  // namespace

void reportLoadProblems(std::ostream& err, const DesignSource& source, const LoadedDesign& loaded) {
    reportFileProblems(err, source, loaded);
    reportOverrideWarnings(err, source.overrides);
}

}  // namespace habcalc

/*
 * Builds a design in layers: the default numbers, then those of the profile file if it opened,
 * then the design options. A file that fails to open does not stop the load; the LoadedDesign
 * records it, and the other two functions tell a real failure from a permitted absence.
 */
#include "cli/design_source.h"

#include "cli/profile_file.h"

namespace habcalc {

LoadedDesign loadDesign(const DesignSource& source) {
    const InputNumbers defaults = startingNumbers(kDefaultProfile);
    LoadedDesign loaded{{{}, defaults}, false, false, std::nullopt, {}};
    if (source.file) {
        const ProfileFileRead file = readProfileFile(*source.file, defaults);
        loaded.openFailure = file.openFailure;
        loaded.fileOpened = !file.openFailure;
        // Any other reason, such as a refused permission, still counts as a failure to open, even
        // for a file that may be missing.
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
    // Has to follow the file's numbers, which would otherwise replace the options.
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

void reportLoadProblems(std::ostream& err, const DesignSource& source, const LoadedDesign& loaded) {
    if (!source.file || loaded.fileMissing) {
        return;
    }
    if (!loaded.fileOpened) {
        err << "habcalc: could not open " << inputName(*source.file) << ": "
            << loaded.openFailure.message() << "; scoring against the "
            << (hasOverrides(source.overrides) ? "design options over the " : "")
            << "default profile" << std::endl;
        return;
    }
    // `read` holds a value here, since loadDesign fills it whenever the file opened.
    reportReadWarnings(err, inputName(*source.file), *loaded.read);
    reportReadFailure(err, *source.file, *loaded.read);
}

}  // namespace habcalc

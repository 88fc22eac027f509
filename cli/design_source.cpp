#include "cli/design_source.h"

#include "cli/profile_file.h"

namespace habcalc {

LoadedDesign loadDesign(const DesignSource& source) {
    const InputNumbers defaults = startingNumbers(kDefaultProfile);
    LoadedDesign loaded{{{}, defaults}, false, std::nullopt, {}, false};
    if (source.file) {
        const ProfileFileRead file = readProfileFile(*source.file, defaults);
        loaded.openFailure = file.openFailure;
        loaded.readFailed = file.readFailed;
        loaded.fileOpened = !file.openFailure;
        if (loaded.fileOpened) {
            loaded.read = file.read;
        }
    }
    if (loaded.read) {
        loaded.design.numbers = loaded.read->numbers;
        loaded.design.name = source.file->string();
    }
    loaded.design.numbers = withOverrides(loaded.design.numbers, source.overrides);
    // Without a file the numbers say all there is; with one, the name says what changed.
    if (loaded.read && !source.overrides.text.empty()) {
        loaded.design.name += ' ';
        loaded.design.name += source.overrides.text;
    }
    return loaded;
}

void reportLoadProblems(std::ostream& err, const DesignSource& source, const LoadedDesign& loaded) {
    if (!source.file) {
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

}  // namespace habcalc

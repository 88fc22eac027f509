/*
 * Writes the histogram as two text tables and turns the outcome of a whole-file write into
 * messages. writeReportFiles walks a table of names, separators and announcements; each row is
 * announced, then written by a callback through writeFileOrReportFailure. That function also
 * accepts a null console, and maps the step that failed to its wording on the streams and to a
 * single bool.
 */
#include "cli/report_files.h"

#include "render/histogram_table.h"
#include "render/terminal_text.h"
#include "system/file_replacement.h"

namespace habcalc {
namespace {

struct ReportFile {
    std::string_view name;
    char separator;
    std::string_view announcement;
};

constexpr std::array<ReportFile, 2> kReportFiles{{
    {"output.csv", ',', "Writing csv..."},
    {"output.txt", '\t', "Writing txt (tab seperated)..."},
}};

bool writeReportFile(std::ostream& console, std::ostream& errors, const HabHistogram& histogram,
                     const std::filesystem::path& directory, const ReportFile& report) {
    console << std::endl << report.announcement << std::endl;
    // The console gets the bare name and `errors` the full path: with directory "out",
    // "output.csv" on one and "out/output.csv" on the other. An empty directory leaves just the
    // name, relative to the current directory.
    return writeFileOrReportFailure(
        &console, errors, directory / report.name, report.name,
        [&](std::ostream& file) { writeHistogramTable(file, histogram, report.separator, ""); });
}

}  // namespace

bool writeFileOrReportFailure(std::ostream* console, std::ostream& errors,
                              const std::filesystem::path& path, std::string_view name,
                              const std::function<void(std::ostream&)>& write) {
    const FileWriteResult result = writeWholeFile(path, write);
    const std::string shownName = terminalText(name);
    const std::string shownPath = terminalText(path.string());
    switch (result.failedStep) {
        case FileWriteStep::kDone:
            return true;
        case FileWriteStep::kOpen:
            if (console != nullptr) {
                *console << "Could not open " << shownName << " for writing." << std::endl;
            }
            errors << "habcalc: could not open " << shownPath
                   << " for writing: " << result.reason.message() << std::endl;
            return false;
        case FileWriteStep::kWrite:
            if (console != nullptr) {
                *console << "Could not write " << shownName << '.' << std::endl;
            }
            errors << "habcalc: could not write " << shownPath << ": " << result.reason.message()
                   << std::endl;
            return false;
        // The content has been written here, so the line says "wrote", yet the result is false
        // because the permission bits are not as wanted.
        case FileWriteStep::kPermissionBitsLost:
            errors << "habcalc: wrote " << shownPath
                   << " but could not set its permission bits: " << result.reason.message()
                   << std::endl;
            return false;
    }
    // Reached only if the step matches none of the cases, which then counts as a failure.
    return false;
}

bool writeReportFiles(std::ostream& console, std::ostream& errors, const HabHistogram& histogram,
                      const std::filesystem::path& directory) {
    bool allWritten = true;
    for (const ReportFile& report : kReportFiles) {
        // Calling before && keeps a failed output.csv from skipping output.txt.
        allWritten = writeReportFile(console, errors, histogram, directory, report) && allWritten;
    }
    return allWritten;
}

}  // namespace habcalc

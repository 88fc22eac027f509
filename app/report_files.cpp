/*
 * Writes the histogram to the report files and holds the routine that opens, fills and checks an
 * output file. writeReportFiles walks kReportFiles, and writeReportFile announces each entry and
 * passes a table-writing callback to writeFileOrReportFailure.
 */
#include "app/report_files.h"

#include <fstream>

#include "app/histogram_table.h"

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

void writeReportFile(std::ostream& console, const HabHistogram& histogram,
                     const std::filesystem::path& directory, const ReportFile& report) {
    console << std::endl << report.announcement << std::endl;
    // The result is not passed on, so a failure shows only on the console and the loop continues
    // with the next file.
    writeFileOrReportFailure(
        console, directory / report.name, report.name,
        [&](std::ostream& file) { writeHistogramTable(file, histogram, report.separator, ""); });
}

}  // namespace

bool writeFileOrReportFailure(std::ostream& console, const std::filesystem::path& path,
                              std::string_view name,
                              const std::function<void(std::ostream&)>& write) {
    // Truncation happens on opening, so the old contents are lost even when the write then fails.
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (!file.is_open()) {
        console << "Could not open " << name << " for writing." << std::endl;
        return false;
    }
    write(file);
    // Output is buffered, so a full disk may show only here; the check has to follow the close.
    file.close();  // a failed write or close leaves the stream failed
    if (file.fail()) {
        console << "Could not write " << name << '.' << std::endl;
        return false;
    }
    return true;
}

void writeReportFiles(std::ostream& console, const HabHistogram& histogram,
                      const std::filesystem::path& directory) {
    for (const ReportFile& report : kReportFiles) {
        writeReportFile(console, histogram, directory, report);
    }
}

}  // namespace habcalc

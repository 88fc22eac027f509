#include "batch_run.h"

#include <array>
#include <sstream>
#include <string>

#include "input_file.h"
#include "number_format.h"
#include "summary_statistics.h"
#include "survey.h"

namespace habcalc {
namespace {

// Columns after the line number and the nine numbers; the bands are those below "livable",
// whose share is the habitable share.
constexpr std::array<std::string_view, 10> kLeadingColumns{
    "line",        "grav_bound_1", "grav_bound_2",   "temp_bound_1",   "temp_bound_2",
    "rad_bound_1", "rad_bound_2",  "grav_terraform", "temp_terraform", "rad_terraform"};
constexpr std::array<std::string_view, 8> kSummaryColumns{
    "habitable_percent", "average",      "average_habitable", "marginal_percent",
    "useful_percent",    "fine_percent", "good_percent",      "purrfect_percent"};
constexpr std::size_t kFirstNarrowBand = 1;

void writeHeader(std::ostream& out) {
    std::string header;
    for (const std::string_view column : kLeadingColumns) {
        header += std::string(column) + ",";
    }
    for (const std::string_view column : kSummaryColumns) {
        header += std::string(column) + ",";
    }
    for (int tenth = 1; tenth <= 10; ++tenth) {
        header += "tenth_" + std::to_string(tenth) + (tenth < 10 ? "," : "");
    }
    out << header << '\n';
}

void writeRow(std::ostream& out, std::size_t lineNumber, const InputNumbers& numbers,
              const SurveySummary& summary) {
    out << lineNumber;
    for (const std::int16_t number : numbers) {
        out << ',' << number;
    }
    const double figures[] = {summary.bandShares[0], summary.average, summary.averageHabitable};
    for (const double figure : figures) {
        out << ',' << formatGeneral(figure);
    }
    for (std::size_t band = kFirstNarrowBand; band < summary.bandShares.size(); ++band) {
        out << ',' << formatGeneral(summary.bandShares[band]);
    }
    for (const double tenth : summary.tenthAverages) {
        out << ',' << formatGeneral(tenth);
    }
    out << std::endl;  // rows appear as they are computed, even for a long batch
}

bool holdsNoProfile(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r\v\f");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

std::size_t runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                     std::string_view sourceName) {
    writeHeader(out);
    const InputNumbers start = startingNumbers(defaultProfile);
    std::size_t skipped = 0;
    std::string line;
    for (std::size_t lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (holdsNoProfile(line)) {
            continue;
        }
        std::istringstream lineStream(line);
        const InputRead read = readInputNumbers(lineStream, start);
        if (read.failure != ReadFailure::kNone) {
            err << sourceName << ':' << lineNumber << ": skipped, " << readFailureText(read)
                << std::endl;
            ++skipped;
            continue;
        }
        HabitatProfile profile = defaultProfile;
        applyInputNumbers(read.numbers, profile);
        writeRow(out, lineNumber, read.numbers, summarize(surveyHistogram(profile)));
    }
    return skipped;
}

}  // namespace habcalc

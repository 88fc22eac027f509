#include "batch_run.h"

#include <array>
#include <istream>
#include <streambuf>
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

// One line of a source as a stream of its own: it ends at the line's end (taking the "\n") or
// at the source's end, and holds nothing but the current character, so a line of any length
// costs no memory.
class OneLine : public std::streambuf {
  public:
    explicit OneLine(std::streambuf& source) : source_(source) {}

    bool sourceEnded() const { return sourceEnded_; }

    void skipRest() {
        while (!traits_type::eq_int_type(sbumpc(), traits_type::eof())) {
        }
    }

  protected:
    int_type underflow() override {
        if (lineEnded_) {
            return traits_type::eof();
        }
        const int_type next = source_.sbumpc();
        if (traits_type::eq_int_type(next, traits_type::eof()) || next == '\n') {
            lineEnded_ = true;
            sourceEnded_ = traits_type::eq_int_type(next, traits_type::eof());
            return traits_type::eof();
        }
        current_ = traits_type::to_char_type(next);
        setg(&current_, &current_, &current_ + 1);
        return next;
    }

  private:
    std::streambuf& source_;
    char current_ = 0;
    bool lineEnded_ = false;
    bool sourceEnded_ = false;
};

bool isBlank(std::streambuf::int_type c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Takes the line's leading blanks; a line with nothing after them, or "#", holds no profile.
bool holdsNoProfile(OneLine& line) {
    auto c = line.sgetc();
    while (isBlank(c)) {
        c = line.snextc();
    }
    return std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof()) ||
           c == '#';
}

}  // namespace

std::size_t runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                     std::string_view sourceName) {
    writeHeader(out);
    const InputNumbers start = startingNumbers(defaultProfile);
    std::size_t skipped = 0;
    bool sourceEnded = false;
    for (std::size_t lineNumber = 1; !sourceEnded; ++lineNumber) {
        OneLine line(*in.rdbuf());
        std::istream lineStream(&line);
        if (!holdsNoProfile(line)) {
            const InputRead read = readInputNumbers(lineStream, start);
            if (read.failure == ReadFailure::kNone) {
                HabitatProfile profile = defaultProfile;
                applyInputNumbers(read.numbers, profile);
                writeRow(out, lineNumber, read.numbers, summarize(surveyHistogram(profile)));
            } else {
                err << sourceName << ':' << lineNumber << ": skipped, " << readFailureText(read)
                    << std::endl;
                ++skipped;
            }
        }
        line.skipRest();
        sourceEnded = line.sourceEnded();
    }
    return skipped;
}

}  // namespace habcalc

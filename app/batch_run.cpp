#include "app/batch_run.h"

#include <array>
#include <istream>
#include <streambuf>
#include <string>

#include "app/number_format.h"
#include "model/input_numbers.h"
#include "summary/survey_summary.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

// The columns in row order: the line, the nine numbers, the habitable share, the averages, the
// bands, then one column per decile, named "tenth_1" onwards.
std::string headerLine() {
    std::string header = "line";
    const auto addColumn = [&header](std::string_view column) {
        header += ',';
        header += column;
    };
    for (const InputNumberName& name : kInputNumberNames) {
        addColumn(name.column);
    }
    for (const std::string_view column :
         {kHabitableColumn, std::string_view("average"), std::string_view("average_habitable")}) {
        addColumn(column);
    }
    for (const Band& band : kBands) {
        addColumn(band.column);
    }
    for (std::size_t decile = 1; decile <= kDecileCount; ++decile) {
        addColumn("tenth_" + std::to_string(decile));
    }
    return header;
}

void writeRow(std::ostream& out, std::size_t lineNumber, const InputNumbers& numbers,
              const SurveySummary& summary) {
    out << lineNumber;
    for (const std::int16_t number : numbers) {
        out << ',' << number;
    }
    for (const double figure :
         {summary.habitableShare, summary.average, summary.averageHabitable}) {
        out << ',' << formatGeneral(figure);
    }
    for (const double share : summary.bandShares) {
        out << ',' << formatGeneral(share);
    }
    for (const double average : summary.decileAverages) {
        out << ',' << formatGeneral(average);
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
    out << headerLine() << '\n';
    const InputNumbers start = startingNumbers(kDefaultProfile);
    std::size_t skipped = 0;
    bool sourceEnded = false;
    for (std::size_t lineNumber = 1; !sourceEnded; ++lineNumber) {
        OneLine line(*in.rdbuf());
        std::istream lineStream(&line);
        if (!holdsNoProfile(line)) {
            const InputRead read = readInputNumbers(lineStream, start);
            if (read.failure == ReadFailure::kNone) {
                const HabitatProfile profile = profileFromNumbers(read.numbers);
                writeRow(out, lineNumber, read.numbers, summarize(surveyHistogram(profile)));
            } else {
                err << sourceName << ':' << lineNumber << ": skipped, " << describeReadFailure(read)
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

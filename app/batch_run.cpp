#include "app/batch_run.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>

#include "model/input_numbers.h"
#include "summary/survey_summary.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

constexpr std::size_t kLongestName = 256;
constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kNameMark = "name:";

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

// The part of a line before its first "#", which holds the numbers; the text after the "#" is
// the line's remark and is read from the line itself.
class BeforeRemark : public std::streambuf {
  public:
    explicit BeforeRemark(std::streambuf& line) : line_(line) {}

    bool reachedRemark() const { return reachedRemark_; }

    void skipRest() {
        while (!traits_type::eq_int_type(sbumpc(), traits_type::eof())) {
        }
    }

  protected:
    int_type underflow() override {
        const int_type next = reachedRemark_ ? traits_type::eof() : line_.sbumpc();
        if (traits_type::eq_int_type(next, traits_type::eof()) || next == '#') {
            reachedRemark_ = reachedRemark_ || next == '#';
            return traits_type::eof();
        }
        current_ = traits_type::to_char_type(next);
        setg(&current_, &current_, &current_ + 1);
        return next;
    }

  private:
    std::streambuf& line_;
    char current_ = 0;
    bool reachedRemark_ = false;
};

bool isBlank(std::streambuf::int_type c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Takes the part's leading blanks; a part with nothing after them holds no profile.
bool holdsNoProfile(BeforeRemark& part) {
    auto c = part.sgetc();
    while (isBlank(c)) {
        c = part.snextc();
    }
    return std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof());
}

// Drops the bytes of a UTF-8 character that the cut at the end of `text` split.
void dropSplitCharacter(std::string& text) {
    std::size_t lead = text.size();
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0U) == 0x80U) {
        --lead;
    }
    if (lead == 0) {
        return;
    }
    --lead;
    const auto first = static_cast<unsigned char>(text[lead]);
    const std::size_t length = first >= 0xF0U ? 4 : first >= 0xE0U ? 3 : first >= 0xC0U ? 2 : 1;
    if (text.size() - lead < length) {
        text.erase(lead);
    }
}

// The rest of the line after the "#", without the blanks around it; at most kLongestName bytes
// of it are kept, so a line of any length costs no more memory.
std::string readRemark(OneLine& line) {
    std::string remark;
    for (auto c = line.sbumpc();
         !std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof());
         c = line.sbumpc()) {
        if (remark.size() == kLongestName) {
            dropSplitCharacter(remark);
            break;
        }
        remark += std::streambuf::traits_type::to_char_type(c);
    }
    const std::size_t first = remark.find_first_not_of(kBlanks);
    remark.erase(0, first == std::string::npos ? remark.size() : first);
    remark.erase(remark.find_last_not_of(kBlanks) + 1);
    return remark;
}

// A remark "name: TEXT" names the design; the name is TEXT without the blanks around it.
std::optional<std::string> declaredName(std::string_view remark) {
    if (!remark.starts_with(kNameMark)) {
        return std::nullopt;
    }
    remark.remove_prefix(kNameMark.size());
    remark.remove_prefix(std::min(remark.find_first_not_of(kBlanks), remark.size()));
    return std::string(remark);
}

void reportSkippedLine(std::ostream& err, std::string_view sourceName, std::size_t lineNumber,
                       const std::string& name, const InputRead& read) {
    err << sourceName << ':' << lineNumber;
    if (!name.empty()) {
        err << " '" << name << '\'';
    }
    err << ": skipped, " << describeReadFailure(read) << std::endl;
}

}  // namespace

std::size_t runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                     std::string_view sourceName, RecordFormat format,
                     const DesignResult* baseline) {
    RecordSequence records{format, baseline};
    beginRecords(out, records);
    const InputNumbers start = startingNumbers(kDefaultProfile);
    std::size_t skipped = 0;
    std::string pendingName;  // from a "# name:" line, for the next profile line
    bool sourceEnded = false;
    for (std::size_t lineNumber = 1; !sourceEnded; ++lineNumber) {
        OneLine line(*in.rdbuf());
        BeforeRemark numbersPart(line);
        if (holdsNoProfile(numbersPart)) {
            if (numbersPart.reachedRemark()) {
                pendingName = declaredName(readRemark(line)).value_or(pendingName);
            }
        } else {
            std::istream lineStream(&numbersPart);
            const InputRead read = readInputNumbers(lineStream, start);
            numbersPart.skipRest();
            std::string remark = numbersPart.reachedRemark() ? readRemark(line) : std::string();
            std::string name = declaredName(remark).value_or(std::move(remark));
            if (name.empty()) {
                name = std::move(pendingName);
            }
            pendingName.clear();
            if (read.failure == ReadFailure::kNone) {
                const HabitatProfile profile = profileFromNumbers(read.numbers);
                writeRecord(out, records,
                            {lineNumber,
                             {std::move(name), read.numbers},
                             summarize(surveyHistogram(profile))});
            } else {
                reportSkippedLine(err, sourceName, lineNumber, name, read);
                ++skipped;
            }
        }
        line.skipRest();
        sourceEnded = line.sourceEnded();
    }
    endRecords(out, records);
    return skipped;
}

}  // namespace habcalc

/*
 * Reads a batch one line at a time from a single scanner, changing what counts as an end as it
 * goes. With "#" as an end the number reader cannot run into the remark; then only line ends stop
 * the scan, so the "#" and the remark become readable. The last line is returned like the others,
 * and ended_ makes the following call return nothing.
 */
#include "model/batch_lines.h"

namespace habcalc {
namespace {

constexpr std::string_view kBlanks = " \t\v\f";
constexpr CharacterSet kNotBlank = everyCharacterBut(kBlanks);
constexpr CharacterSet kNumbersEnds = characterSet("\r\n#");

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
    // The lead byte tells how long its character should be. For a text ending in E2 82, lead stops
    // at E2, which asks for 3 bytes where 2 are left, so both go.
    const std::size_t length = first >= 0xF0U ? 4 : first >= 0xE0U ? 3 : first >= 0xC0U ? 2 : 1;
    if (text.size() - lead < length) {
        text.erase(lead);
    }
}

// The rest of the line, its first kLongestRemark bytes, without the blanks around it.
std::string readRemark(TextScanner& text) {
    std::string remark;
    for (int c = text.peek(); c != TextScanner::kEnd; c = text.peek()) {
        if (remark.size() == kLongestRemark) {
            dropSplitCharacter(remark);
            break;
        }
        remark += static_cast<char>(c);
        text.take();
    }
    const std::size_t first = remark.find_first_not_of(kBlanks);
    remark.erase(0, first == std::string::npos ? remark.size() : first);
    remark.erase(remark.find_last_not_of(kBlanks) + 1);
    return remark;
}

}  // namespace

BatchLineReader::BatchLineReader(std::streambuf& source, const InputNumbers& start,
                                 std::uint64_t lineLimit)
    : text_(source, lineLimit), start_(start) {}

std::optional<BatchLine> BatchLineReader::next() {
    if (ended_) {
        return std::nullopt;
    }
    BatchLine line{
        text_.line(), BatchLineKind::kNoProfile, {start_, 0, ReadFailure::kNone}, false, {}};
    text_.setEnds(kNumbersEnds);
    text_.skipUntil(kNotBlank);
    if (text_.peek() != TextScanner::kEnd) {
        line.read = readInputNumbers(text_, start_);
        line.kind = line.read.failure == ReadFailure::kNone ? BatchLineKind::kProfile
                                                            : BatchLineKind::kUnreadable;
        // Reading may stop early, at a failure or after a tenth number; the rest must be passed to
        // reach the "#".
        text_.skipUntil(CharacterSet{});
    }
    text_.setEnds(kLineEnds);
    if (text_.peek() == '#') {
        text_.take();
        line.hasRemark = true;
        line.remark = readRemark(text_);
    }
    if (!text_.nextLine()) {
        ended_ = true;
        // Overrides even kProfile, since the line was cut short.
        if (text_.limitReached()) {
            line.kind = BatchLineKind::kTooLong;
        }
    }
    return line;
}

}  // namespace habcalc

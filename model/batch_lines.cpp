#include "model/batch_lines.h"

namespace habcalc {
namespace {

constexpr CharacterSet kNotBlank = everyCharacterBut(" \t\v\f");

}  // namespace

BatchLineReader::BatchLineReader(std::streambuf& source, const InputNumbers& start,
                                 std::uint64_t lineLimit)
    : text_(source, lineLimit), start_(start) {}

std::optional<BatchLine> BatchLineReader::next() {
    if (ended_) {
        return std::nullopt;
    }
    text_.setLineMode(true);
    BatchLine line{text_.line(), BatchLineKind::kNoProfile, {start_, 0, ReadFailure::kNone}};
    text_.skipUntil(kNotBlank);
    const int first = text_.peek();
    if (first != TextScanner::kEnd && first != '#') {
        line.read = readInputNumbers(text_, start_);
        line.kind = line.read.failure == ReadFailure::kNone ? BatchLineKind::kProfile
                                                            : BatchLineKind::kUnreadable;
    }
    if (!text_.nextLine()) {
        ended_ = true;
        if (text_.limitReached()) {
            line.kind = BatchLineKind::kTooLong;
        }
    }
    return line;
}

}  // namespace habcalc

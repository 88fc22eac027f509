// Feeds arbitrary bytes to the batch line reader alone, as fast as it goes, and stops on any
// broken promise: every line of the text ends as exactly one row, one named skip, or a blank or
// comment line, numbered in order; the part of each line before its first "#" reads as it would
// on its own, and the remark after it is that line's; and a line's profile does not depend on how
// the lines end.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_promise.h"
#include "model/batch_lines.h"

namespace {

using namespace habcalc;

const InputNumbers kStart = startingNumbers(kDefaultProfile);

// A text in memory as a stream buffer, read in place.
class MemoryText : public std::streambuf {
  public:
    explicit MemoryText(std::string_view text) {
        char* begin = const_cast<char*>(text.data());  // only ever read
        setg(begin, begin, begin + text.size());
    }
};

// What the properties compare of a line.
struct LineOutcome {
    std::uint64_t number;
    BatchLineKind kind;
    InputNumbers numbers;
    std::size_t readCount;
    ReadFailure failure;
    std::size_t warningCount;
    bool hasRemark;
    std::string remark;
    bool operator==(const LineOutcome&) const = default;
};

LineOutcome outcomeOf(const BatchLine& line) {
    return {line.number,         line.kind,         line.read.numbers,
            line.read.readCount, line.read.failure, line.read.warningCount,
            line.hasRemark,      line.remark};
}

// Containers kept from input to input: allocating afresh would cost more than the reading.
std::vector<LineOutcome>& readBatch(std::string_view text, std::vector<LineOutcome>& lines) {
    MemoryText memory(text);
    BatchLineReader reader(memory, kStart);
    lines.clear();
    while (const std::optional<BatchLine> line = reader.next()) {
        lines.push_back(outcomeOf(*line));
    }
    return lines;
}

// The text as the reader sees its characters: decoded, without the byte order mark.
void decode(std::string_view bytes, std::string& characters) {
    MemoryText memory(bytes);
    TextScanner text(memory);
    characters.clear();
    for (int c = text.peek(); c != TextScanner::kEnd; c = text.peek()) {
        characters += static_cast<char>(c);
        text.take();
    }
}

// The reference split: CR, LF and CR LF each end a line; N ends make N + 1 lines.
void splitLines(std::string_view text, std::vector<std::string_view>& lines) {
    lines.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    lines.push_back(text.substr(start));
}

constexpr std::string_view kBlanks = " \t\v\f";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The remark is the text after the first "#" without the blanks around it; a long one is cut,
// so it is then only the start of that text.
void requireRemarkOf(const LineOutcome& line, std::string_view text) {
    const std::size_t hash = text.find('#');
    require(line.hasRemark == (hash != std::string_view::npos));
    if (!line.hasRemark) {
        return;
    }
    const std::string_view after = text.substr(hash + 1);
    require(line.remark.size() <= kLongestRemark);
    if (after.size() <= kLongestRemark) {
        require(line.remark == trimmed(after));
    } else {
        const std::string_view rest =
            after.substr(std::min(after.find_first_not_of(kBlanks), after.size()));
        require(rest.starts_with(line.remark));
    }
}

void requireReadsAsOnItsOwn(const LineOutcome& line, std::string_view text) {
    requireRemarkOf(line, text);
    text = text.substr(0, text.find('#'));
    if (trimmed(text).empty()) {
        require(line.kind == BatchLineKind::kNoProfile);
        return;
    }
    // Behind a mark, so a line that starts like one is read as it is, as in the batch.
    static std::string marked;
    marked.assign("\xEF\xBB\xBF").append(text);
    const InputRead alone = readInputNumbers(marked, kStart);
    require(line.kind == (alone.failure == ReadFailure::kNone ? BatchLineKind::kProfile
                                                              : BatchLineKind::kUnreadable));
    require(line.numbers == alone.numbers && line.readCount == alone.readCount &&
            line.failure == alone.failure && line.warningCount == alone.warningCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<LineOutcome> lines;
    static std::vector<LineOutcome> again;
    static std::string characters;
    static std::vector<std::string_view> expected;
    static std::string rebuilt;

    readBatch({reinterpret_cast<const char*>(data), size}, lines);
    decode({reinterpret_cast<const char*>(data), size}, characters);
    splitLines(characters, expected);
    require(lines.size() == expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        require(lines[i].number == i + 1);
        requireReadsAsOnItsOwn(lines[i], expected[i]);
    }

    // The same lines with another kind of line end (which one follows from the input, so a
    // failure repeats), behind a mark that keeps the first line's bytes as they are.
    constexpr std::string_view kEnds[] = {"\n", "\r", "\r\n"};
    const std::string_view end = kEnds[size % 3];
    rebuilt.assign("\xEF\xBB\xBF");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        rebuilt.append(i == 0 ? "" : end).append(expected[i]);
    }
    require(readBatch(rebuilt, again) == lines);
    return 0;
}

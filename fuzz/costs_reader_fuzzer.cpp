// Feeds arbitrary bytes to the costs file's reader alone, as fast as it goes, and stops on any
// broken promise: a model read that is not well formed (a price table out of order or off its
// scale, a cost past its limit, a limit upside down, a dimension without width prices), an error
// or a warning on a line the text does not have, a message that does not render, a text in
// UTF-16 or behind a UTF-8 byte order mark that reads otherwise than its plain form, or a text
// that reads but takes no notice of an unknown word on a line added at its end.
#include <cstdint>
#include <string>
#include <string_view>

#include "explore/costs/cost_reader.h"
#include "explore/costs/nothing_for_sale.h"
#include "fuzz_encodings.h"
#include "fuzz_promise.h"
#include "model/text_scanner.h"
#include "render/cost_messages.h"

namespace {

using namespace habcalc;

// A text in memory as a stream buffer, read in place.
class MemoryText : public std::streambuf {
  public:
    explicit MemoryText(std::string_view text) {
        char* begin = const_cast<char*>(text.data());  // only ever read
        setg(begin, begin, begin + text.size());
    }
};

CostRead readText(std::string_view text) {
    MemoryText memory(text);
    return readCostModel(memory);
}

// The number the scanner gives the line after the whole text: one more than its line ends.
std::uint64_t lineAfter(std::string_view text) {
    MemoryText memory(text);
    TextScanner scanner(memory, kLongestCostText, LimitScope::kText);
    scanner.skipUntil(CharacterSet{});
    return scanner.line();
}

bool withinCost(Cost cost) {
    return cost >= -kLargestCost && cost <= kLargestCost;
}

void requireTableHolds(const CostTable& table, std::int32_t highest) {
    for (std::size_t i = 0; i < table.points.size(); ++i) {
        const CostPoint& point = table.points[i];
        require(point.at >= 0 && point.at <= highest && withinCost(point.cost));
        require(i == 0 || table.points[i - 1].at < point.at);
    }
}

void requireWellFormed(const CostModel& model) {
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        const DimensionCosts& costs = model.dimensions[d];
        require(!costs.width.points.empty());
        requireTableHolds(costs.width, kScaleMax);
        requireTableHolds(costs.terraform, 32767);
        require(!costs.immune || withinCost(*costs.immune));
        require(!costs.terraformOff || withinCost(*costs.terraformOff));
        const std::optional<std::int16_t>& value = model.mustContain[d];
        require(!value || (*value >= 0 && *value <= kScaleMax));
    }
    for (std::size_t i = 0; i < kInputNumberCount; ++i) {
        const NumberLimit& limit = model.limits[i];
        require(limit.lowest >= -1 && limit.lowest <= limit.highest);
        require(limit.highest <= (i < kFirstAmount ? kScaleMax : 32767));
    }
    require(!model.budget || withinCost(*model.budget));
}

// A message renders: one line that names the source and says something after it.
void requireRenders(const std::string& message) {
    require(message.starts_with("costs.txt:"));
    require(message.find_first_of("\r\n") == std::string::npos);
    require(!message.ends_with(": ") && message.size() > std::string_view("costs.txt:1: ").size());
}

void requireReadHolds(const CostRead& read, std::uint64_t lines) {
    for (std::size_t i = 0; i < read.warnings.size(); ++i) {
        const CostWarning& warning = read.warnings[i];
        require(warning.line >= 1 && warning.line <= lines);
        require(i == 0 || read.warnings[i - 1].line <= warning.line);
        requireRenders(costWarningMessage("costs.txt", warning));
    }
    if (read.error) {
        const CostError& error = *read.error;
        require(error.kind == CostErrorKind::kNoWidthPrices
                    ? error.line == 0
                    : error.line >= 1 && error.line <= lines);
        require(error.text.size() <= kLongestQuotedText + 3);
        requireRenders(costErrorMessage("costs.txt", error));
        return;
    }
    requireWellFormed(read.model);
    if (const std::optional<NothingForSale> why = whyNothingForSale(read.model)) {
        require(!nothingForSaleWords(read.model, *why).empty());
    }
}

bool sameRead(const CostRead& a, const CostRead& b) {
    if (a.error.has_value() != b.error.has_value() || a.warnings.size() != b.warnings.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.warnings.size(); ++i) {
        const CostWarning& x = a.warnings[i];
        const CostWarning& y = b.warnings[i];
        if (x.kind != y.kind || x.line != y.line || x.statement != y.statement ||
            x.text != y.text || x.earlier != y.earlier) {
            return false;
        }
    }
    if (a.error) {
        const CostError& x = *a.error;
        const CostError& y = *b.error;
        return x.kind == y.kind && x.expected == y.expected && x.line == y.line &&
               x.statement == y.statement && x.text == y.text && x.earlierLine == y.earlierLine &&
               x.dimension == y.dimension;
    }
    return a.model == b.model;
}

// Each byte as the character of its Latin-1 code, in UTF-8 and in UTF-16 behind its byte order
// mark (fuzz_encodings.h): the same characters, so they must read the same. One buffer for every
// input: allocating afresh would cost more than the read.
std::string_view asUtf8(std::string_view bytes) {
    static std::string text;
    text.clear();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            text += byte;
        } else {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

// `line` appended to `text` in the text's own encoding; false where it cannot be (a UTF-16 text
// that ends in half a unit).
bool appended(std::string_view text, std::string_view line, std::string& into) {
    into.assign(text);
    if (!startsAsUtf16(text)) {
        into.append(line);
        return true;
    }
    if (text.size() % 2 != 0) {
        return false;
    }
    const bool littleEndian = text.starts_with("\xFF");
    for (const char c : line) {
        into += littleEndian ? c : '\0';
        into += littleEndian ? '\0' : c;
    }
    return true;
}

bool startsWithAMark(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::string extended;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CostRead read = readText(bytes);
    requireReadHolds(read, lineAfter(bytes));

    if (!startsWithAMark(bytes)) {
        extended.assign("\xEF\xBB\xBF").append(bytes);
        require(sameRead(readText(extended), read));
    }
    const std::string plain(asUtf8(bytes));
    const CostRead plainRead = readText(plain);
    for (const bool littleEndian : {true, false}) {
        require(sameRead(readText(asUtf16(bytes, littleEndian)), plainRead));
    }

    static std::string lineEnded;
    if (!read.error && appended(bytes, "\n", lineEnded) &&
        appended(bytes, "\nunknownword 1\n", extended)) {
        const CostRead added = readText(extended);
        require(added.error && added.error->kind == CostErrorKind::kUnknownWord &&
                added.error->text == "unknownword" && added.error->line == lineAfter(lineEnded));
    }
    return 0;
}

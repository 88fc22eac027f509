/*
 * Writes designs as the text of a batch file. Each design passes from batchTextOf to batchLineOf,
 * which has batchName clean its name; a line end left in a name would split one design over two
 * lines.
 */
#include "render/batch_text.h"

#include <algorithm>

#include "model/batch_lines.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

constexpr std::string_view kBlanks = " \t\v\f";

bool isControl(char c) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and so
    // count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// The first `limit` bytes of `text`, without a UTF-8 character that the cut would split.
std::string_view wholeCharacters(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    // text[end] is the first byte dropped; while it continues a character, the cut moves back.
    // With a two-byte character at 248 and 249, a limit of 249 becomes 248.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace

std::string batchName(std::string_view name) {
    std::string text(name);
    // Done before the trimming, so that control characters at either end are dropped too.
    std::replace_if(text.begin(), text.end(), isControl, ' ');
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        return {};
    }
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    return std::string(wholeCharacters(text, kLongestDesignName));
}

std::string batchLineOf(const Design& design) {
    std::string line;
    for (std::size_t i = 0; i < design.numbers.size(); ++i) {
        line += joined({i == 0 ? "" : " ", std::to_string(design.numbers[i])});
    }
    const std::string name = batchName(design.name);
    if (!name.empty()) {
        line += joined({" ", kBatchNameMark, name});
    }
    return line + "\n";
}

std::string batchTextOf(std::span<const Design> designs) {
    std::string text =
        "# Designs for habcalc --batch, one per line: Grav, Temp and Rad bounds, then the three "
        "terraforming amounts\n";
    for (const Design& design : designs) {
        text += batchLineOf(design);
    }
    return text;
}

}  // namespace habcalc

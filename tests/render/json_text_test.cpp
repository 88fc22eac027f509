/*
 * Checks the writers of JSON strings and numbers against rows of expected text, and the string
 * writer also against a sweep of byte strings. The sweep has no expected texts: each result goes
 * to parseJsonString, a strict reader kept here, and the code points it gives are compared with
 * what decodeUtf8 finds in the input. Neither reader calls the code under test, so a mistake there
 * is not repeated in the judge.
 */
#include "render/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace habcalc {
namespace {

using namespace std::string_literals;

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
    const struct {
        // Carries its own length, which the row with a zero byte needs: the s suffix keeps all
        // eight bytes, where a plain literal would end after three.
        std::string text;
        std::string json;
    } rows[] = {
        {"", R"("")"},
        {"wide", R"("wide")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"tab\there", R"("tab\there")"},
        {"line\nbreak\r", R"("line\nbreak\r")"},
        {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
        {"nul\0byte"s, R"("nul\u0000byte")"},
        {"/ and ' stay", R"("/ and ' stay")"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(jsonString(row.text), row.json) << "text '" << row.text << "'";
    }
}

// Which bytes are well-formed is utf8SequenceLength's to say; here, what the string makes of them.
TEST(JsonString, KeepsWellFormedUtf8AndReplacesEachOtherByte) {
    // A replacement stands for one byte, not for a whole bad sequence, so the surrogate's three
    // bytes give three. In the last row the quote must still be seen and escaped, not swallowed as
    // the missing third byte.
    const struct {
        const char* what;
        std::string text;
        std::string json;
    } rows[] = {
        {"two bytes", "caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {"four bytes", "\xF0\x9F\x9A\x80", "\"\xF0\x9F\x9A\x80\""},
        {"lone continuation", "a\x80z", R"("a\ufffdz")"},
        {"surrogate", "\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"cut at the end", "ok\xE2\x82", R"("ok\ufffd\ufffd")"},
        {"cut before a quote", "\xE2\x82\"", R"("\ufffd\ufffd\"")"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(jsonString(row.text), row.json) << row.what;
    }
}

// The plain reference: the code points of well-formed UTF-8, decoded one by one, or nothing.
std::optional<std::u32string> decodeUtf8(const std::string& text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The lead byte's high bits give the length: 0xC3 is 110 00011, so two bytes. A
        // continuation byte (10...) or 0xF8 and above fits no pattern and gets 0.
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 0;
        // Length 0 must leave here, since adding it to i would repeat the loop forever. The second
        // test keeps text[i + k] inside the string.
        if (length == 0 || i + length > text.size()) {
            return std::nullopt;
        }
        // The mask drops the length marker: 0x1F, 0x0F or 0x07 for two, three or four bytes. For
        // C3 A9 that leaves 3, and the loop makes 3 << 6 | 0x29, which is 0xE9. A single byte is
        // taken as it is, because the mask would cut off its bit 6.
        char32_t point = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<std::uint8_t>(text[i + k]);
            if (byte >> 6 != 0x2) {
                return std::nullopt;
            }
            point = point << 6 | (byte & 0x3Fu);
        }
        // Indexed by length, with entry 0 unused. A point below its entry was written longer than
        // needed: C0 80 decodes to 0, under 0x80, and is refused.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return std::nullopt;
        }
        points += point;
        i += length;
    }
    return points;
}

// Reads a JSON string as a strict parser does: quotes around, no raw control characters,
// only the escapes JSON knows, well-formed UTF-8. Gives the code points, or nothing.
std::optional<std::u32string> parseJsonString(const std::string& json) {
    if (json.size() < 2 || json.front() != '"' || json.back() != '"') {
        return std::nullopt;
    }
    const std::optional<std::u32string> raw = decodeUtf8(json.substr(1, json.size() - 2));
    if (!raw) {
        return std::nullopt;
    }
    std::u32string points;
    for (std::size_t i = 0; i < raw->size(); ++i) {
        const char32_t c = (*raw)[i];
        // An escaped quote never gets here, as the backslash branch consumes it; a bare one would
        // end the string early.
        if (c < 0x20 || c == '"') {
            return std::nullopt;
        }
        if (c != '\\') {
            points += c;
            continue;
        }
        if (++i >= raw->size()) {
            return std::nullopt;
        }
        const std::u32string simple = U"\"\\/bfnrt";
        const std::u32string meant = U"\"\\/\b\f\n\r\t";
        if (const auto at = simple.find((*raw)[i]); at != std::u32string::npos) {
            points += meant[at];
        } else if ((*raw)[i] == 'u' && i + 4 < raw->size()) {
            const std::string hex(raw->begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                  raw->begin() + static_cast<std::ptrdiff_t>(i) + 5);
            // Checked before std::stoul, which would also take a sign, leading blanks or a 0x
            // prefix, and throws where it finds no digits.
            if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                return std::nullopt;
            }
            points += static_cast<char32_t>(std::stoul(hex, nullptr, 16));
            i += 4;
        } else {
            return std::nullopt;
        }
    }
    return points;
}

// Every text of up to two bytes, and the texts of three bytes whose first byte leads a
// character of three or four bytes, with a third byte from around each boundary the UTF-8 rules
// draw: the JSON is valid, and well-formed text comes back unchanged.
TEST(JsonString, SweepIsValidJsonAndKeepsWellFormedText) {
    // Returns false on a failure so that the sweep stops at the first one. Malformed text has only
    // to give valid JSON, since it has no code points to compare.
    const auto check = [](const std::string& text) {
        const std::string json = jsonString(text);
        const std::optional<std::u32string> parsed = parseJsonString(json);
        if (!parsed) {
            ADD_FAILURE() << "invalid JSON " << json << " for bytes of length " << text.size();
            return false;
        }
        if (const auto points = decodeUtf8(text); points && *points != *parsed) {
            ADD_FAILURE() << "well-formed text changed: " << json;
            return false;
        }
        return true;
    };
    constexpr std::uint8_t kThirdBytes[] = {0x00, 0x1F, 0x20, 0x22, 0x5C, 0x7F, 0x80, 0x8F,
                                            0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                                            0xE0, 0xED, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int first = 0; first < 256; ++first) {
        const char a = static_cast<char>(first);
        if (!check(std::string(1, a))) {
            return;
        }
        for (int second = 0; second < 256; ++second) {
            const char b = static_cast<char>(second);
            // Braces make a string of these two characters; parentheses would read them as a count
            // and a character.
            if (!check(std::string{a, b})) {
                return;
            }
            // With 21 lead bytes, 256 second bytes and 22 third bytes this adds 118272 texts.
            // Those led by 0xF0 to 0xF4 lack their fourth byte, so they are malformed.
            for (const std::uint8_t third : kThirdBytes) {
                if (first >= 0xE0 && first <= 0xF4 &&
                    !check(std::string{a, b, static_cast<char>(third)})) {
                    return;
                }
            }
        }
    }
}

TEST(JsonNumber, WritesFiguresAsPrintedAndNullForWhatIsNoNumber) {
    const struct {
        double value;
        const char* json;
    } rows[] = {
        {91.41626, "91.4163"},
        {50.0, "50"},
        {0.0, "0"},
        {-3.5, "-3.5"},
        {1.0 / 801900, "1.24704e-06"},
        {1e21, "1e+21"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {-std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(jsonNumber(row.value), row.json) << row.value;
    }
}

// A value the page works on further crosses whole: it reads back as the same double.
TEST(JsonExactNumber, WritesAValueThatReadsBackWholeAndNullForWhatIsNoNumber) {
    EXPECT_EQ(jsonExactNumber(50.0), "50");
    // Seventeen significant digits are enough to tell any double from its neighbours; the trailing
    // 3 belongs to the stored value nearest to 99.99999875.
    EXPECT_EQ(jsonExactNumber(99.99999875), "99.999998750000003");
    EXPECT_EQ(jsonExactNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(jsonExactNumber(std::numeric_limits<double>::infinity()), "null");
}

}  // namespace
}  // namespace habcalc

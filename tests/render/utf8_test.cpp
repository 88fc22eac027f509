/*
 * Pins what utf8SequenceLength answers for a text and a byte offset: the length in bytes of the
 * well-formed sequence that starts there, or 0 where none does.
 */
#include "render/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace habcalc {
namespace {

using namespace std::string_literals;

// The boundaries RFC 3629 draws: the smallest and largest code point of each length, the
// overlong forms below them, the surrogates, the end of Unicode and the bytes that never lead.
TEST(Utf8SequenceLength, AcceptsExactlyTheWellFormedSequences) {
    const struct {
        const char* what;
        // A std::string and not a C string, so that the NUL row has a size of 1; the s suffix on
        // that literal keeps the byte.
        std::string text;
        // A byte offset, not a character index: in the row after ASCII, offset 1 is the lead byte
        // \xC3.
        std::size_t at;
        // 0 also covers a sequence the text ends too early for: in the row cut by the end, the
        // lead at offset 2 asks for three bytes and two are left.
        std::size_t length;
    } rows[] = {
        {"ASCII", "a", 0, 1},
        {"NUL", "\0"s, 0, 1},
        {"DEL", "\x7F", 0, 1},
        {"a sequence after ASCII", "a\xC3\xA9", 1, 2},
        {"smallest of two bytes", "\xC2\x80", 0, 2},
        {"largest of two bytes", "\xDF\xBF", 0, 2},
        {"overlong two bytes", "\xC0\xAF", 0, 0},
        {"overlong two bytes, largest", "\xC1\xBF", 0, 0},
        {"smallest of three bytes", "\xE0\xA0\x80", 0, 3},
        {"overlong three bytes", "\xE0\x9F\xBF", 0, 0},
        {"last before the surrogates", "\xED\x9F\xBF", 0, 3},
        {"first surrogate", "\xED\xA0\x80", 0, 0},
        {"last surrogate", "\xED\xBF\xBF", 0, 0},
        {"first after the surrogates", "\xEE\x80\x80", 0, 3},
        {"smallest of four bytes", "\xF0\x90\x80\x80", 0, 4},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, 0},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", 0, 4},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
        {"a lead past U+10FFFF", "\xF5\x80\x80\x80", 0, 0},
        {"a byte that never occurs", "\xFF", 0, 0},
        {"a lone continuation", "\x80", 0, 0},
        {"cut by the end", "ok\xE2\x82", 2, 0},
        {"cut by ASCII", "\xE2\x82z", 0, 0},
        {"cut by a lead", "\xF0\x9F\x9A\xC3\xA9", 0, 0},
        {"more text after it", "\xE2\x82\xAC\xE2", 0, 3},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(utf8SequenceLength(row.text, row.at), row.length) << row.what;
    }
}

}  // namespace
}  // namespace habcalc

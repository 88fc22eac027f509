#include "render/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace habcalc {
namespace {

using namespace std::string_literals;

// Batch names and file names come from other people: nothing in them may reach the terminal as a
// control, an escape sequence (ESC, or CSI in its 8-bit form) or a broken byte.
TEST(TerminalText, EscapesControlsAndBrokenBytesAndKeepsTheRest) {
    const struct {
        std::string text;
        std::string shown;
        const char* what;
    } rows[] = {
        {"wide design 1", "wide design 1", "plain text"},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80", "well-formed UTF-8"},
        {"\x1B]0;owned\a", "\\x1b]0;owned\\x07", "a window title sequence"},
        {"a\tb\nc\rd", "a\\x09b\\x0ac\\x0dd", "tab and line ends"},
        {"\0"s, "\\x00", "NUL"},
        {"\x7F", "\\x7f", "DEL"},
        {"\xC2\x9B"
         "2J",
         "\\xc2\\x9b2J", "CSI as a C1 control"},
        {"\xC2\xA0", "\xC2\xA0", "the first character after the C1 controls"},
        {"\xFF"
         "x\xE2\x82",
         "\\xffx\\xe2\\x82", "bytes that are not UTF-8"},
        {"back\\slash", "back\\slash", "a backslash"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(terminalText(row.text), row.shown) << row.what;
    }
}

}  // namespace
}  // namespace habcalc

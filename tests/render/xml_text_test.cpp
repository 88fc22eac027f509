#include "render/xml_text.h"

#include <gtest/gtest.h>

namespace habcalc {
namespace {

TEST(XmlEscaped, TurnsMarkupIntoEntities) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"plain text 123", "plain text 123"},
        {"a & b", "a &amp; b"},
        {"<svg>", "&lt;svg&gt;"},
        {"\"quoted\" 'too'", "&quot;quoted&quot; &apos;too&apos;"},
        {"&amp;", "&amp;amp;"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xmlEscaped(c.text), c.escaped) << c.text;
    }
}

// XML 1.0 allows no control characters but tab and line ends, and a parser rejects a document
// with bytes that are not UTF-8; names come from users and file names, which may hold either.
TEST(XmlEscaped, ReplacesWhatXmlCannotHoldAndKeepsWellFormedUtf8) {
    const struct {
        std::string text;
        std::string escaped;
        const char* what;
    } cases[] = {
        {"tab\tline\n", "tab\tline\n", "tab and line end are allowed"},
        {"bell\a nul", "bell? nul", "a control character"},
        {std::string("a\0b", 3), "a?b", "a NUL byte"},
        {"\x7f", "\x7f", "DEL is allowed"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "two-byte sequences"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80", "a four-byte sequence"},
        {"\x80", "?", "a lone continuation byte"},
        {"\xe2\x82x", "??x", "a sequence cut by a character"},
        {"\xed\xa0\x80", "???", "a surrogate"},
        {"\xc3<", "?&lt;", "markup right after a bad byte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xmlEscaped(c.text), c.escaped) << c.what;
    }
}

}  // namespace
}  // namespace habcalc

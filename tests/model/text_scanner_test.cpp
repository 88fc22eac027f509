#include "model/text_scanner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace habcalc {
namespace {

// Everything the scanner gives, up to its end.
std::string scanAll(const std::string& bytes, std::uint64_t limit = kTextLimit) {
    std::istringstream in(bytes);
    TextScanner text(*in.rdbuf(), limit);
    std::string characters;
    for (int c = text.peek(); c != TextScanner::kEnd; c = text.peek()) {
        characters += static_cast<char>(c);
        text.take();
    }
    return characters;
}

std::string shown(const std::string& bytes) {
    std::ostringstream out;
    for (const char c : bytes.substr(0, 24)) {
        out << "\\x" << std::hex << static_cast<int>(static_cast<unsigned char>(c));
    }
    return out.str();
}

TEST(TextScanner, DecodesWhatTheByteOrderMarkSays) {
    const std::string repeated = std::string(6000, 'a') + "\xC3\xA9";
    std::string repeatedLittle = "\xFF\xFE";
    for (std::size_t i = 0; i < 6000; ++i) {
        repeatedLittle += std::string("a\0", 2);
    }
    repeatedLittle += std::string("\xE9\0", 2);
    const struct {
        std::string bytes;
        std::string expected;
    } cases[] = {
        {std::string("\xFF\xFE"
                     "A\0\xE9\0",
                     6),
         "A\xC3\xA9"},
        {std::string("\xFE\xFF\0A\x20\xAC", 6), "A\xE2\x82\xAC"},
        {std::string("\xFF\xFE\x35\xD8\x0A\xDD", 6), "\xF0\x9D\x94\x8A"},  // a surrogate pair
        {std::string("\xFF\xFE\x00\xD8"
                     "A\0",
                     6),
         "\xEF\xBF\xBD"
         "A"},                                                 // high, then no low
        {std::string("\xFF\xFE\x00\xDC", 4), "\xEF\xBF\xBD"},  // a low on its own
        {std::string("\xFF\xFE\x00\xD8", 4), "\xEF\xBF\xBD"},  // a high at the end
        {std::string("\xFF\xFE"
                     "A\0B",
                     5),
         "A\xEF\xBF\xBD"},  // an odd last byte
        {std::string("\xFF\xFE", 2), ""},
        {repeatedLittle, repeated},  // across the scanner's chunks
        {"\xEF\xBB\xBFx", "x"},
        {"\xEF\xBBx", "\xEF\xBBx"},
        {"\xEF", "\xEF"},
        {"\xFFx", "\xFFx"},
        {"\xFE", "\xFE"},
        {std::string("x\xFF\xFE"
                     "1\0",
                     5),
         std::string("x\xFF\xFE"
                     "1\0",
                     5)},  // not at the start
        {"plain 15 85", "plain 15 85"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scanAll(c.bytes), c.expected) << "bytes " << shown(c.bytes);
        EXPECT_EQ(scannedText(c.bytes), c.expected) << "bytes " << shown(c.bytes);
    }
}

// A file's text as its readers see it keeps every character, line ends and NULs included.
TEST(TextScanner, GivesTheWholeTextOfAFile) {
    std::string little = "\xFF\xFE";
    for (const char c : std::string("budget 1\r\n\0x\n", 13)) {
        little += std::string{c, '\0'};
    }
    EXPECT_EQ(scannedText(little), std::string("budget 1\r\n\0x\n", 13));
    const std::string plain = std::string("a\0b\r\n", 5) + std::string(20000, 'c');
    EXPECT_EQ(scannedText(plain), plain);
}

TEST(TextScanner, CountsCrLfAndCrLfAsOneLineEndEach) {
    std::istringstream in("a\rb\nc\r\nd\r\r\n\ne");
    TextScanner text(*in.rdbuf());
    std::vector<std::uint64_t> lines;
    for (int c = text.peek(); c != TextScanner::kEnd; c = text.peek()) {
        if (c >= 'a' && c <= 'z') {
            lines.push_back(text.line());
        }
        text.take();
    }
    EXPECT_EQ(lines, (std::vector<std::uint64_t>{1, 2, 3, 4, 7}));
}

TEST(TextScanner, CountsLinesAlikeWhenSkippingInBulk) {
    const struct {
        std::string text;
        std::vector<std::uint64_t> letterLines;
    } cases[] = {
        {"a\rb\nc\r\nd\r\r\n\ne", {1, 2, 3, 4, 7}},
        {" \r\n \n\r x\r\ny", {4, 5}},
        // A CR LF split between two of the scanner's chunks is still one line end.
        {std::string(8191, ' ') + "\r\nx", {2}},
        {std::string(8191, ' ') + "\r\rx", {3}},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        TextScanner text(*in.rdbuf());
        std::vector<std::uint64_t> lines;
        while (true) {
            text.skipUntil(characterSet("abcdefghijklmnopqrstuvwxyz"));
            if (text.peek() == TextScanner::kEnd) {
                break;
            }
            lines.push_back(text.line());
            text.take();
        }
        EXPECT_EQ(lines, c.letterLines) << "text \"" << c.text.substr(0, 20) << '"';
    }
}

TEST(TextScanner, StopsAtItsLimit) {
    const struct {
        std::string bytes;
        std::uint64_t limit;
        std::string expected;
        bool limitReached;
    } cases[] = {
        {"abcdefgh", 5, "abcde", true},
        {"abcde", 5, "abcde", false},
        {std::string(20000, 'x'), 10000, std::string(10000, 'x'), true},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes);
        TextScanner text(*in.rdbuf(), c.limit);
        EXPECT_EQ(text.skipUntil(CharacterSet{}), c.expected.size());
        EXPECT_EQ(text.peek(), TextScanner::kEnd);
        EXPECT_EQ(text.limitReached(), c.limitReached) << c.bytes.substr(0, 10);
        EXPECT_EQ(scanAll(c.bytes, c.limit), c.expected) << c.bytes.substr(0, 10);
    }
}

TEST(TextScanner, ReadsLineByLineWithLineEndsAsEnds) {
    std::istringstream in("ab\r\ncd\re\n");
    TextScanner text(*in.rdbuf());
    text.setEnds(kLineEnds);
    std::vector<std::string> lines;
    do {
        std::string line;
        for (int c = text.peek(); c != TextScanner::kEnd; c = text.peek()) {
            line += static_cast<char>(c);
            text.take();
        }
        lines.push_back(line);
    } while (text.nextLine());
    EXPECT_EQ(lines, (std::vector<std::string>{"ab", "cd", "e", ""}));
}

// Lines of four characters each under a limit of twelve: counted per line none is cut; counted
// over the whole text (line ends included), the third line is, two characters in.
TEST(TextScanner, CountsItsLimitPerLineOrOverTheWholeText) {
    for (const LimitScope scope : {LimitScope::kLine, LimitScope::kText}) {
        std::istringstream in("abcd\nefgh\nijkl\nmnop");
        TextScanner text(*in.rdbuf(), 12, scope);
        text.setEnds(kLineEnds);
        std::string taken;
        do {
            taken += std::to_string(text.skipUntil(CharacterSet{}));
        } while (text.nextLine());
        const bool wholeText = scope == LimitScope::kText;
        EXPECT_EQ(taken, wholeText ? "442" : "4444");
        EXPECT_EQ(text.limitReached(), wholeText);
        EXPECT_EQ(text.line(), wholeText ? 3u : 4u);
    }
}

// A source like a terminal or a pipe: it hands out one piece at a time and counts how often it
// is asked for more after it said its input ended.
class PiecewiseSource : public std::streambuf {
  public:
    explicit PiecewiseSource(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
    std::size_t piecesHanded() const { return next_; }
    int askedAfterEnd() const { return askedAfterEnd_; }

  protected:
    int_type underflow() override {
        if (next_ == pieces_.size()) {
            ++askedAfterEnd_;
            return traits_type::eof();
        }
        std::string& piece = pieces_[next_++];
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        return traits_type::to_int_type(piece[0]);
    }

  private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
    int askedAfterEnd_ = 0;
};

TEST(TextScanner, TakesWhatIsThereAndDoesNotAskAgainAfterTheEnd) {
    PiecewiseSource source({"ab", "cd"});
    TextScanner text(source);
    EXPECT_EQ(text.peek(), 'a');
    EXPECT_EQ(source.piecesHanded(), 1U);  // not waiting for "cd" to fill a chunk
    EXPECT_EQ(text.skipUntil(CharacterSet{}), 4U);
    EXPECT_EQ(text.peek(), TextScanner::kEnd);
    EXPECT_EQ(text.peek(), TextScanner::kEnd);
    EXPECT_EQ(source.askedAfterEnd(), 1);  // a terminal would wait for a second end of input
}

}  // namespace
}  // namespace habcalc

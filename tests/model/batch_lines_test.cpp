#include "model/batch_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace habcalc {
namespace {

constexpr InputNumbers kStart{30, 70, 30, 70, 30, 70, 0, 0, 0};

// A line as the tests see it: its number, its kind, the first number read and the warnings.
struct SeenLine {
    std::uint64_t number;
    BatchLineKind kind;
    std::int16_t firstNumber;
    std::size_t warnings;
    bool operator==(const SeenLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SeenLine& line) {
    return out << "{line " << line.number << ", kind " << static_cast<int>(line.kind) << ", first "
               << line.firstNumber << ", warnings " << line.warnings << '}';
}

std::vector<SeenLine> readLines(const std::string& text, std::uint64_t lineLimit = kTextLimit) {
    std::istringstream in(text);
    BatchLineReader reader(*in.rdbuf(), kStart, lineLimit);
    std::vector<SeenLine> lines;
    while (const std::optional<BatchLine> line = reader.next()) {
        lines.push_back({line->number, line->kind, line->read.numbers[0], line->read.warningCount});
    }
    return lines;
}

constexpr auto kProfile = BatchLineKind::kProfile;
constexpr auto kUnreadable = BatchLineKind::kUnreadable;
constexpr auto kNoProfile = BatchLineKind::kNoProfile;
constexpr auto kTooLong = BatchLineKind::kTooLong;

TEST(BatchLineReader, EndsLinesAtCrLfAndCrLfAlike) {
    const std::vector<SeenLine> expected{
        {1, kProfile, 1, 0}, {2, kNoProfile, 30, 0}, {3, kProfile, 2, 0}, {4, kNoProfile, 30, 0}};
    for (const char* end : {"\n", "\r", "\r\n"}) {
        const std::string e = end;
        const std::string text =
            "1 2 3 4 5 6 7 8 9" + e + "# 9 9 9 9 9 9 9 9 9" + e + "2 2 3 4 5 6 7 8 9" + e;
        EXPECT_EQ(readLines(text), expected) << "line end \""
                                             << (e == "\n"   ? "LF"
                                                 : e == "\r" ? "CR"
                                                             : "CRLF")
                                             << '"';
    }
}

TEST(BatchLineReader, SkipsAByteOrderMarkBeforeAComment) {
    const std::string utf8 = "\xEF\xBB\xBF# 1 2 3 4 5 6 7 8 9\n4 2 3 4 5 6 7 8 9";
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("# 1 2 3 4 5 6 7 8 9\r\n4 2 3 4 5 6 7 8 9")) {
        utf16 += c;
        utf16 += '\0';
    }
    for (const std::string& text : {utf8, utf16}) {
        EXPECT_EQ(readLines(text),
                  (std::vector<SeenLine>{{1, kNoProfile, 30, 0}, {2, kProfile, 4, 0}}));
    }
}

TEST(BatchLineReader, GivesEveryLineOneKind) {
    const struct {
        std::string text;
        std::vector<SeenLine> expected;
    } cases[] = {
        {"", {{1, kNoProfile, 30, 0}}},
        {"\n", {{1, kNoProfile, 30, 0}, {2, kNoProfile, 30, 0}}},
        {"  \t# x\n\v\f \n",
         {{1, kNoProfile, 30, 0}, {2, kNoProfile, 30, 0}, {3, kNoProfile, 30, 0}}},
        {"1 2 3\n5 2 3 4 5 6 7 8 9 10 11", {{1, kUnreadable, 1, 0}, {2, kProfile, 5, 1}}},
        {"x # 1 2 3 4 5 6 7 8 9", {{1, kUnreadable, 30, 0}}},  // numbers end at a "#"
        {"1 2 3 4 5 6 7 8 9 # 10 11", {{1, kProfile, 1, 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readLines(c.text), c.expected) << "text \"" << c.text << '"';
    }
}

TEST(BatchLineReader, KeepsTheRemarkAfterTheFirstHash) {
    // Built by appending: "#" + std::string raises a false -Wrestrict warning in g++ 12 at -O2.
    std::string accents;
    for (int i = 0; i < 300; ++i) {
        accents += "\xC3\xA9";
    }
    std::string hashAccents = "#";
    hashAccents += accents;
    std::string hashLetterAccents = "#a";
    hashLetterAccents += accents;
    std::string letterAccents = "a";
    letterAccents.append(accents, 0, 254);
    const struct {
        std::string text;
        bool hasRemark;
        std::string remark;
    } cases[] = {
        {"15 85 -1 -1 10 90 5 0 0 # wide", true, "wide"},
        {"  #  name: narrow design \t", true, "name: narrow design"},
        {"1 2 3 4 5 6 7 8 9 #", true, ""},
        {"1 2 3 4 5 6 7 8 9 # a # b", true, "a # b"},
        {"1 2 3 4 5 6 7 8 9", false, ""},
        {hashAccents, true, accents.substr(0, 256)},
        {hashLetterAccents, true, letterAccents},  // no half character at the cut
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text + "\nnext");
        BatchLineReader reader(*in.rdbuf(), kStart);
        const std::optional<BatchLine> line = reader.next();
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->hasRemark, c.hasRemark) << c.text.substr(0, 30);
        EXPECT_EQ(line->remark, c.remark) << c.text.substr(0, 30);
        EXPECT_EQ(reader.next()->number, 2U) << c.text.substr(0, 30);
    }
}

TEST(BatchLineReader, EndsTheBatchAtALineLongerThanTheLimit) {
    const struct {
        std::string text;
        std::vector<SeenLine> expected;
    } cases[] = {
        {"1 2 3 4 5 6 7 8 9\n" + std::string(100, 'x') + "\n1 2 3 4 5 6 7 8 9",
         {{1, kProfile, 1, 0}, {2, kTooLong, 30, 0}}},
        {"# " + std::string(100, 'x') + "\n1 2 3 4 5 6 7 8 9", {{1, kTooLong, 30, 0}}},
        {std::string(100, ' '), {{1, kTooLong, 30, 0}}},
        {std::string(49, 'x') + "\n" + std::string(49, 'x'),
         {{1, kUnreadable, 30, 0}, {2, kUnreadable, 30, 0}}},  // the limit counts per line
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readLines(c.text, 50), c.expected) << "text \"" << c.text.substr(0, 20) << '"';
    }
}

}  // namespace
}  // namespace habcalc

/*
 * Runs whole batches through runBatch on string streams and compares the rows, the messages and
 * the number of skipped lines. One group of tests pins how a line gets its name. Another takes the
 * output of a single job as the reference and demands the same bytes from several jobs, also when
 * the output stream fails. The rest join the parts of a split batch, check the order of a sorted
 * one, and read back a batch text made from designs.
 */
#include "cli/batch_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "explore/design.h"

namespace habcalc {
namespace {

// runOn finds the end of a row's name by these nine numbers written with commas, so the two have
// to change together.
const std::string kProfile = "30 70 30 70 30 70 0 0 0";

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct BatchOutput {
    std::vector<std::string> rows;  // without the header, each cut after its name
    std::string err;
};

// Each row cut to its line number and name: the part before the first Grav bound, 30.
BatchOutput runOn(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream err;
    runBatch(in, out, err, "b.txt");
    BatchOutput output{{}, err.str()};
    std::istringstream lines(out.str());
    std::string line;
    // The first line is the CSV header, which is read and dropped.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // A row "1,wide,30,70,..." is cut to "1,wide", and one without a name, "1,,30,70,...", to
        // "1,". If the numbers are not found, find gives npos and the whole row stays, so the
        // comparison shows it.
        output.rows.push_back(line.substr(0, line.find(",30,70,30,70,30,70,0,0,0,")));
    }
    return output;
}

std::string profileLine(const std::string& remark) {
    return kProfile + remark + "\n";
}

// A name comes from the text after "#" on the profile line, or else from the nearest
// "# name:" line before it; each "# name:" line names one profile line.
TEST(BatchNames, ComeFromTheLineOrFromANameLineBeforeIt) {
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"no name", profileLine(""), {"1,"}},
        {"text after #", profileLine(" # sample"), {"1,sample"}},
        {"text after # with name:", profileLine(" #name:  wide  "), {"1,wide"}},
        {"an empty remark", profileLine(" #   "), {"1,"}},
        {"a name line", "# name: wide\n" + profileLine(""), {"2,wide"}},
        {"a name line through blank and comment lines",
         "  # name: wide\n\n# some comment\n" + profileLine(""),
         {"4,wide"}},
        {"the line's own name wins", "# name: wide\n" + profileLine("# own"), {"2,own"}},
        {"a name line names one line",
         "# name: wide\n" + profileLine("") + profileLine(""),
         {"2,wide", "3,"}},
        {"the later name line wins", "# name: a\n# name: b\n" + profileLine(""), {"3,b"}},
        {"an empty name line clears", "# name: a\n# name:\n" + profileLine(""), {"3,"}},
        {"only 'name:' names", "# Name: a\n#names: b\n" + profileLine(""), {"3,"}},
        {"a name line at the end names nothing", profileLine("") + "# name: late\n", {"1,"}},
        {"carriage returns and blanks around",
         "# name: \t wide \r\n" + kProfile + " # x \r\n",
         {"2,x"}},
        {"commas and quotes quoted", profileLine("# a, \"b\""), {"1,\"a, \"\"b\"\"\""}},
        {"a # inside the name", profileLine("# one # two"), {"1,one # two"}},
    };
    for (const auto& c : cases) {
        const BatchOutput output = runOn(c.text);
        EXPECT_EQ(output.rows, c.rows) << c.what;
        // Naming must not cause any message, even for a name line that is replaced, cleared or
        // left without a profile.
        EXPECT_EQ(output.err, "") << c.what;
    }
}

// Only the text before "#" holds numbers, and a skipped line's message names the design.
TEST(BatchNames, EndTheNumbersAndNameTheSkippedLine) {
    // Numbers are counted from 1 in the messages, so "1 2 3 # 4 5 6 7 8 9" stops at number 4: the
    // digits after "#" are its name and do not fill the missing places.
    const struct {
        const char* what;
        std::string text;
        std::string err;
    } cases[] = {
        {"numbers after # are part of the name", "1 2 3 # 4 5 6 7 8 9\n",
         "b.txt:1 '4 5 6 7 8 9': skipped, could not read number 4 (the Temp upper bound): no "
         "number left\n"},
        {"a name line names a skipped line", "# name: broken\n1 2 40000\n",
         "b.txt:2 'broken': skipped, could not read number 3 (the Temp lower bound): not in "
         "-32768..32767\n"},
        {"no name, no quotes", "\n\n1 2\n",
         "b.txt:3: skipped, could not read number 3 (the Temp lower bound): no number left\n"},
        {"the skipped line takes the name line's name", "# name: a\n1\n" + profileLine(""),
         "b.txt:2 'a': skipped, could not read number 2 (the Grav upper bound): no number "
         "left\n"},
    };
    for (const auto& c : cases) {
        const BatchOutput output = runOn(c.text);
        EXPECT_EQ(output.err, c.err) << c.what;
    }
    EXPECT_EQ(runOn("# name: a\n1\n" + profileLine("")).rows, std::vector<std::string>{"3,"});
}

// A name keeps its first 256 bytes, and never half a character.
TEST(BatchNames, KeepTheirFirst256BytesAndWholeCharacters) {
    const std::string ascii(300, 'n');
    EXPECT_EQ(runOn(profileLine("#" + ascii)).rows,
              std::vector<std::string>{"1," + ascii.substr(0, 256)});
    // The accented letter takes two bytes. After 255 letters it would end at byte 257, so it is
    // dropped whole and 255 bytes remain.
    const std::string a255(255, 'a');
    const std::string accent = "\xC3\xA9";
    EXPECT_EQ(runOn(profileLine("#" + a255 + accent + "tail")).rows,
              std::vector<std::string>{"1," + a255});
    // After 254 letters the same two bytes end exactly at 256, so the letter stays and just the
    // tail is cut.
    const std::string a254(254, 'a');
    EXPECT_EQ(runOn(profileLine("#" + a254 + accent + "tail")).rows,
              std::vector<std::string>{"1," + a254 + accent});
    // Two of this character's three bytes would still fit after 254 letters, but part of a
    // character is not kept.
    const std::string euro = "\xE2\x82\xAC";
    EXPECT_EQ(runOn(profileLine("#" + a254 + euro)).rows, std::vector<std::string>{"1," + a254});
}

// A batch as players write them, drawn: profiles (some with bounds above the scale, decimal
// points or a tenth number), named ones, name lines, comments, blanks and unreadable lines.
std::string drawnBatch(std::uint32_t seed, int lines) {
    // The standard fixes the numbers that mt19937 gives for a seed, so a failing batch can be
    // drawn again from the seed.
    std::mt19937 engine(seed);
    const auto below = [&engine](std::uint32_t limit) { return engine() % limit; };
    std::string text;
    for (int i = 0; i < lines; ++i) {
        // Three draws in ten write a line that is no profile, and their continue goes on to the
        // next line of the batch; the default case leaves the switch to write a profile below.
        switch (below(10)) {
            case 0:
                text += "# name: drawn " + std::to_string(i) + "\n";
                continue;
            case 1:
                text += below(2) == 0 ? "\n" : "# a comment\n";
                continue;
            case 2:
                // Two numbers are too few for a profile, so this line is skipped with a message.
                text += std::to_string(below(50)) + " " + std::to_string(below(50)) + "\n";
                continue;
            default:
                break;
        }
        for (int number = 0; number < 9; ++number) {
            // The six bounds are drawn from -1 to 128 and the three amounts after them from -1 to
            // 10. The draw is unsigned, so it is cast before the subtraction; otherwise a draw of
            // 0 would wrap around instead of giving -1.
            text += std::to_string(static_cast<int>(below(number < 6 ? 130 : 12)) - 1);
            text += below(40) == 0 ? ".5 " : " ";
        }
        text += below(30) == 0 ? "7 " : "";
        text += below(3) == 0 ? "# line " + std::to_string(i) : "";
        text += "\n";
    }
    return text;
}

// All that a run lets its caller see, kept together so that two runs can be compared.
struct Said {
    std::string out;
    std::string err;
    std::size_t skipped;
};

Said runWith(const std::string& text, RecordFormat format, const SurveyedDesign* baseline,
             unsigned jobs, BatchPart part = {}) {
    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream err;
    // The nullptr is the sort objective, so the records come in the order of their lines.
    const std::size_t skipped =
        runBatch(in, out, err, "b.txt", format, baseline, nullptr, jobs, part);
    return {out.str(), err.str(), skipped};
}

// Any number of threads says the same bytes in the same order as one.
TEST(BatchJobs, SayWhatOneJobSaysOnDrawnBatches) {
    const SurveyedDesign baseline = surveyDesign({"base", {20, 80, -1, -1, 10, 90, 5, 0, 0}});
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        const std::string text = drawnBatch(seed, 120);
        for (const RecordFormat format :
             {RecordFormat::kCsv, RecordFormat::kJson, RecordFormat::kText}) {
            // The cast gives both list elements the same pointer type; a bare nullptr beside
            // &baseline would leave the list's type undeducible.
            for (const SurveyedDesign* base :
                 {static_cast<const SurveyedDesign*>(nullptr), &baseline}) {
                const Said one = runWith(text, format, base, 1);
                // Without messages in the reference, the comparison of err would prove nothing
                // about their order.
                ASSERT_NE(one.err, "") << "the drawn batch should warn and skip";
                for (const unsigned jobs : {2U, 3U, 8U}) {
                    const Said many = runWith(text, format, base, jobs);
                    EXPECT_EQ(many.out, one.out) << "seed " << seed << ", " << jobs << " jobs";
                    EXPECT_EQ(many.err, one.err) << "seed " << seed << ", " << jobs << " jobs";
                    EXPECT_EQ(many.skipped, one.skipped);
                }
            }
        }
    }
}

// A window of read-ahead lines that is mostly skipped lines, so that the survey a full window
// waits for is seldom in its middle.
TEST(BatchJobs, SayWhatOneJobSaysWhenFewLinesAreProfiles) {
    std::string text;
    for (int i = 0; i < 400; ++i) {
        text +=
            i % 23 == 0 ? "10 90 20 80 30 70 1 2 3 # line " + std::to_string(i) + "\n" : "1 2\n";
    }
    const Said one = runWith(text, RecordFormat::kCsv, nullptr, 1);
    for (const unsigned jobs : {2U, 5U}) {
        const Said many = runWith(text, RecordFormat::kCsv, nullptr, jobs);
        EXPECT_EQ(many.out, one.out) << jobs << " jobs";
        EXPECT_EQ(many.err, one.err) << jobs << " jobs";
    }
}

// A stream that takes `room` characters and fails after them, like a console that went away.
class FailingAfter : public std::streambuf {
  public:
    explicit FailingAfter(std::size_t room) : room_(room) {}
    // The characters accepted so far, which the test compares after the run.
    std::string taken;

  protected:
    // The class sets up no buffer, so each character written arrives here. Returning eof makes the
    // stream that writes set its bad state, which is how runBatch can notice the failure.
    int_type overflow(int_type c) override {
        if (taken.size() >= room_ || traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::eof();
        }
        taken += traits_type::to_char_type(c);
        return c;
    }

  private:
    std::size_t room_;
};

TEST(BatchJobs, StopAtTheFirstRecordTheOutputFailsToTakeAsOneJobDoes) {
    const std::string text = drawnBatch(4, 200);
    // With room 0 the very first character fails; the larger sizes let the run get further before
    // the output stops.
    for (const std::size_t room : {0UL, 1000UL, 5000UL}) {
        std::vector<std::string> said;
        for (const unsigned jobs : {1U, 4U}) {
            FailingAfter buffer(room);
            std::ostream out(&buffer);
            std::istringstream in(text);
            std::ostringstream err;
            runBatch(in, out, err, "b.txt", RecordFormat::kCsv, nullptr, nullptr, jobs);
            // Output and messages are joined into one string, so a single comparison also catches
            // a message about a line beyond the failed record, which several jobs may already have
            // read.
            said.push_back(buffer.taken + "\n--- errors ---\n" + err.str());
        }
        EXPECT_EQ(said[1], said[0]) << "room " << room;
    }
}

// Every part reads the whole batch, so names and line numbers stay right; the parts' rows
// sorted by line are the whole batch's rows.
TEST(BatchParts, JoinedAndSortedByLineGiveTheWholeBatch) {
    const std::string text = drawnBatch(5, 150);
    const Said whole = runWith(text, RecordFormat::kCsv, nullptr, 1);
    std::vector<std::string> wholeRows = linesOf(whole.out);
    const std::string header = wholeRows.front();
    wholeRows.erase(wholeRows.begin());
    for (const unsigned count : {1U, 2U, 7U}) {
        std::vector<std::pair<long, std::string>> joined;
        std::size_t skipped = 0;
        for (unsigned index = 0; index < count; ++index) {
            const Said part = runWith(text, RecordFormat::kCsv, nullptr, 2, {index, count});
            std::vector<std::string> rows = linesOf(part.out);
            // Each part writes its own header, which is checked here and left out of the joined
            // rows.
            EXPECT_EQ(rows.front(), header);
            for (std::size_t i = 1; i < rows.size(); ++i) {
                joined.emplace_back(std::stol(rows[i]), rows[i]);
            }
            skipped += part.skipped;
        }
        std::sort(joined.begin(), joined.end());
        std::vector<std::string> joinedRows;
        for (auto& [line, row] : joined) {
            joinedRows.push_back(std::move(row));
        }
        EXPECT_EQ(joinedRows, wholeRows) << count << " parts";
        // The sum matches when each skipped line is counted by one part; counted by every part, it
        // would grow with their number.
        EXPECT_EQ(skipped, whole.skipped) << count << " parts";
    }
}

}  // namespace
}  // namespace habcalc

namespace habcalc {
namespace {

// A sorted batch writes every record once, best first, each with its own line number and name;
// the skipped lines are still said in their order.
TEST(SortedBatch, WritesTheRecordsBestFirstWithTheirLines) {
    std::istringstream in(
        "40 60 45 55 40 60 0 0 0 # narrow\n"
        "1 2 3\n"
        "10 90 15 85 10 90 5 5 5 # wide\n"
        "0 1 0 1 0 1 0 0 0 # nothing\n"
        "30 70 30 70 30 70 0 0 0 # defaults\n");
    std::ostringstream out;
    std::ostringstream err;
    // Raising this figure is the aim, so the profile with the highest value comes first.
    const Objective sortBy = raising(SummaryFigure::kAverageHabitable);
    EXPECT_EQ(runBatch(in, out, err, "b.txt", RecordFormat::kCsv, nullptr, &sortBy), 1u);
    std::vector<std::string> rows;
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // The cut is at the second comma, after the line number and the name, which works because
        // no name here holds a comma.
        rows.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"3,wide", "5,defaults", "1,narrow", "4,nothing"}));
    EXPECT_TRUE(err.str().starts_with("b.txt:2: skipped,")) << err.str();
}

}  // namespace
}  // namespace habcalc

#include "render/batch_text.h"
#include "render/design_text.h"

namespace habcalc {
namespace {

// A batch file made of designs reads back as the same designs with the same names.
TEST(BatchText, ReadsBackAsTheSameDesignsAndNames) {
    const std::string longName(300, 'x');
    // The designs cover what a batch line could garble: no name, reversed bounds, the ends of the
    // 16-bit range, and a name with quotes, a "#", a line break and the word "name:" itself.
    const std::vector<Design> designs{
        {"wide", {10, 90, 15, 85, 10, 90, 5, 5, 5}},
        {"", {-1, -1, 20, 80, 0, 100, -1, 0, 32767}},
        {"  name: # café, \"quoted\"\r\n  ", {85, 15, 30, 70, 100, 40, -32768, 3, 0}},
        {"\xC3\xA9" + longName, {30, 70, 30, 70, 30, 70, 0, 0, 0}},
    };
    std::istringstream in(batchTextOf(designs));
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(in, out, err, "shelf.txt", RecordFormat::kText), 0u);
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    std::string line;
    // Blanks and the line break at a name's ends are gone, while the marks inside it stay. The
    // long name comes back as 249 bytes, the accented letter's two and 247 of the 300 letters.
    const std::vector<std::string> names{"wide", "", "name: # café, \"quoted\"",
                                         "\xC3\xA9" + longName.substr(0, 247)};
    for (std::size_t i = 0; i < designs.size(); ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        const std::string described = describeDesign({names[i], designs[i].numbers});
        EXPECT_TRUE(line.starts_with("line " + std::to_string(i + 2) + ", " + described + ": "))
            << line;
    }
}

}  // namespace
}  // namespace habcalc

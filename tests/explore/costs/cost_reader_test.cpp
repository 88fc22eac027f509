/*
 * Feeds short cost texts to the reader and compares the resulting model, or the fault and warnings
 * that come with it, with written-out expectations. A fault is checked by its kind, the number of
 * its line, the words of the statement recognised so far and the text it quotes. Prices are
 * compared as whole hundredths of a point, while positions on a scale stay as plain numbers.
 * Single words go straight to the cost parser, and interpolation between table points is checked
 * on a table built by hand. The texts share no state, so their order is free.
 */
#include "explore/costs/cost_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "explore/costs/cost_statements.h"

namespace habcalc {
namespace {

// Turns whole points into the hundredths that costs are held in, so points(7) is 700. Expected
// values with decimals are written directly in hundredths instead, as 1250 for 12.5.
constexpr Cost points(Cost whole) {
    return whole * kHundredthsPerPoint;
}

// Ties the shipped file to the default model built in code: a price changed in one and not in the
// other fails here. It also reads through a stream buffer, where the other tests pass a string.
TEST(CostReader, ReadsTheShippedCostsAsTheDefaultModel) {
    // Binary mode hands the reader the file's bytes as they are, line endings included, on every
    // platform.
    std::ifstream file(HABCALC_SOURCE_DIR "/designs/costs.txt", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    const CostRead read = readCostModel(*file.rdbuf());
    ASSERT_FALSE(read.error);
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(read.model, defaultCostModel());
}

// One text holds the statements together with what may surround them: remarks, capitals, a
// carriage return before the newline and a number with a leading zero. Statements not given must
// leave their defaults, which the checks on untouched fields cover.
TEST(CostReader, ReadsEveryStatement) {
    const CostRead read = readCostModel(
        "# remark\n"
        "BUDGET 12.5   # a remark after a statement\r\n"
        "all width 0:0 100:100\n"
        "Grav immune -3.25\n"
        "temp terraform 0:1 10:2.05\n"
        "temp terraform off 0.5\n"
        "rad contains 50\n"
        "temp_bound_1 -1\n"
        "grav_terraform 0..20\n"
        "LIVE ON 20 80 15\n"
        "live on 1 99 050\n");
    // The streamed message is evaluated only when the assertion fails, that is when an error is
    // present, so reading through read.error here is sound.
    ASSERT_FALSE(read.error) << read.error->line << " " << static_cast<int>(read.error->kind);
    const CostModel& model = read.model;
    EXPECT_EQ(model.budget, 1250);
    EXPECT_EQ(model.dimensions[kGrav].immune, -325);
    EXPECT_FALSE(model.dimensions[kTemp].immune);
    // Nothing prices rad's width by name; the table comes from the line for all dimensions.
    EXPECT_EQ(model.dimensions[kRad].width, (CostTable{{{0, 0}, {100, points(100)}}}));
    // In a pair the left number is kept as written and the right one is a cost: 10:2.05 becomes
    // {10, 205}.
    EXPECT_EQ(model.dimensions[kTemp].terraform, (CostTable{{{0, 100}, {10, 205}}}));
    EXPECT_TRUE(model.dimensions[kGrav].terraform.points.empty());
    EXPECT_EQ(model.dimensions[kTemp].terraformOff, 50);
    EXPECT_EQ(model.dimensions[kGrav].terraformOff, 0);  // free unless priced
    EXPECT_EQ(model.mustContain[kRad], 50);
    // The limits form one list, with the bounds first, temp_bound_1 at 2, and the terraform limits
    // after them, grav at 6. A single value closes both ends, so -1 is lowest and highest alike,
    // while 0..20 sets them apart.
    EXPECT_EQ(model.limits[2].lowest, -1);
    EXPECT_EQ(model.limits[2].highest, -1);
    EXPECT_EQ(model.limits[6].lowest, 0);
    EXPECT_EQ(model.limits[6].highest, 20);
    EXPECT_EQ(model.limits[0].highest, 100);  // untouched: open
    // The live-on statement may be repeated: each adds a planet, in the order of the text, where a
    // second budget would be a fault.
    EXPECT_EQ(model.liveOn, (std::vector<PlanetPoint>{{20, 80, 15}, {1, 99, 50}}));
}

TEST(CostReader, StopsAtTheFirstFaultWithItsLineAndText) {
    const std::string widths = "all width 0:0 100:100\n";
    const struct {
        std::string text;
        CostErrorKind kind;
        std::uint64_t line;
        // The words recognised before the fault: empty when the first word is unknown, "grav" when
        // the second is.
        std::string statement;
        std::string quoted;
    } cases[] = {
        {"gravity width 0:0\n", CostErrorKind::kUnknownWord, 1, "", "gravity"},
        {widths + "grav wide 3\n", CostErrorKind::kUnknownWord, 2, "grav", "wide"},
        {widths + "budget\n", CostErrorKind::kMissingValue, 2, "budget", ""},
        {widths + "grav width\n", CostErrorKind::kMissingValue, 2, "grav width", ""},
        {widths + "budget 1e3\n", CostErrorKind::kBadNumber, 2, "budget", "1e3"},
        {widths + "budget 12.\n", CostErrorKind::kBadNumber, 2, "budget", "12."},
        {widths + "budget 12.345\n", CostErrorKind::kTooManyDecimals, 2, "budget", "12.345"},
        {widths + "budget 99999999999\n", CostErrorKind::kOutOfRange, 2, "budget", "99999999999"},
        {widths + "budget 1000000000.01\n", CostErrorKind::kOutOfRange, 2, "budget",
         "1000000000.01"},
        {widths + "budget -1000000000.01\n", CostErrorKind::kOutOfRange, 2, "budget",
         "-1000000000.01"},
        {widths + "rad_bound_1 -99999999999999999999\n", CostErrorKind::kOutOfRange, 2,
         "rad_bound_1", "-99999999999999999999"},
        {widths + "grav\n", CostErrorKind::kMissingValue, 2, "grav", ""},
        {widths + "live\n", CostErrorKind::kMissingValue, 2, "live", ""},
        {widths + "live at 1 2 3\n", CostErrorKind::kUnknownWord, 2, "live", "at"},
        {widths + "live on 1 2\n", CostErrorKind::kMissingValue, 2, "live on", ""},
        {widths + "live on 1 2 3 4\n", CostErrorKind::kExtraText, 2, "live on", "4"},
        {widths + "live on 1 2 100\n", CostErrorKind::kOutOfRange, 2, "live on", "100"},
        {widths + "live on 0 2 3\n", CostErrorKind::kOutOfRange, 2, "live on", "0"},
        {widths + "live on 1 2.5 3\n", CostErrorKind::kBadNumber, 2, "live on", "2.5"},
        {"grav width 0:0 101:5\n", CostErrorKind::kOutOfRange, 1, "grav width", "101:5"},
        {"grav width 0:0 20\n", CostErrorKind::kBadNumber, 1, "grav width", "20"},
        {"grav width 10:0 10:5\n", CostErrorKind::kPointsNotIncreasing, 1, "grav width", "10:5"},
        {widths + "temp_bound_2 70..30\n", CostErrorKind::kEmptyLimit, 2, "temp_bound_2", "70..30"},
        {widths + "temp_bound_2 101\n", CostErrorKind::kOutOfRange, 2, "temp_bound_2", "101"},
        {widths + "rad_terraform -2\n", CostErrorKind::kOutOfRange, 2, "rad_terraform", "-2"},
        {widths + "rad contains 50 60\n", CostErrorKind::kExtraText, 2, "rad contains", "60"},
        {widths + "budget 5\nbudget 6\n", CostErrorKind::kGivenTwice, 3, "budget", ""},
        {widths + "grav width 0:5\n", CostErrorKind::kGivenTwice, 2, "grav width", ""},
        {"grav width 0:0\ntemp width 0:0\n", CostErrorKind::kNoWidthPrices, 0, "", ""},
    };
    for (const auto& c : cases) {
        const CostRead read = readCostModel(c.text);
        // Leaves the test at the first text that reads without a fault, since the checks below
        // look into the error.
        ASSERT_TRUE(read.error) << c.text;
        EXPECT_EQ(read.error->kind, c.kind) << c.text;
        EXPECT_EQ(read.error->line, c.line) << c.text;
        EXPECT_EQ(read.error->statement, c.statement) << c.text;
        EXPECT_EQ(read.error->text, c.quoted) << c.text;
    }
}

// A remark or a run of blanks of any length is part of its line, and the lines after it are read.
TEST(CostReader, ReadsLinesOfAnyLength) {
    // The long part comes as a remark, as trailing blanks and as a gap before the value. With 4090
    // tabs, for example, the 10 starts 4096 characters into its line.
    const std::string widths = "all width 0:0 100:100\n";
    for (const std::size_t length : {4090U, 4096U, 100000U}) {
        for (const std::string& line :
             {"budget 10 #" + std::string(length, 'x'), "budget 10" + std::string(length, ' '),
              "budget" + std::string(length, '\t') + "10"}) {
            // The bound on the next line shows that reading resumes at the right place: a tail of
            // the long line taken for a line of its own would be a fault.
            const CostRead read = readCostModel(widths + line + "\ngrav_bound_1 20\r\n");
            ASSERT_FALSE(read.error) << length;
            EXPECT_EQ(read.model.budget, points(10));
            EXPECT_EQ(read.model.limits[0].lowest, 20) << length;
        }
    }
}

// Up to its limit the text is read; past it, it is refused on the line where reading stopped,
// whether that is a statement, a remark or a blank line, so a source that never ends is refused.
TEST(CostReader, RefusesATextThatGoesOnPastItsLimit) {
    const std::string widths = "all width 0:0 100:100\n";
    const std::string filled =
        widths + "#" + std::string(kLongestCostText - widths.size() - 2, 'x');
    const struct {
        std::string text;
        std::uint64_t line;  // 0: read
    } cases[] = {
        {filled + "\n", 0},
        {filled + "\nbudget 5", 3},
        {filled + "x\n", 2},
        {widths + "budget 5 #" + std::string(kLongestCostText, 'x'), 2},
        {widths + std::string(kLongestCostText, '\n'), kLongestCostText - widths.size() + 2},
        {widths + "budget " + std::string(kLongestCostText, '1'), 2},
    };
    for (const auto& c : cases) {
        const CostRead read = readCostModel(c.text);
        if (c.line == 0) {
            EXPECT_FALSE(read.error) << c.text.size();
            continue;
        }
        ASSERT_TRUE(read.error) << c.text.size();
        EXPECT_EQ(read.error->kind, CostErrorKind::kTextTooLong) << c.text.size();
        EXPECT_EQ(read.error->line, c.line) << c.text.size();
    }
}

// A word is read whole however long it is: leading zeros change no number, and anything after
// the number is at fault, however far along it comes.
TEST(CostReader, ReadsEachWordWhole) {
    const std::string zeros(40, '0');
    const std::string widths = "all width 0:0 100:100\n";
    // The zeros are put before a bound, a budget, both halves of a pair and a negative zero, so
    // each kind of number has to skip them without overflowing or running out of room.
    const CostRead read = readCostModel(
        "grav width 0:0 100:100\nrad width 0:0 100:100\n"
        "grav_bound_1 " +
        zeros + "10\nbudget " + zeros + "0000180.5\ntemp width 0:0 " + zeros + "100:" + zeros +
        "7\nrad contains -" + zeros + "0\n");
    ASSERT_FALSE(read.error) << read.error->text;
    EXPECT_EQ(read.model.limits[0].lowest, 10);
    EXPECT_EQ(read.model.limits[0].highest, 10);
    EXPECT_EQ(read.model.budget, 18050);
    EXPECT_EQ(read.model.dimensions[kTemp].width, (CostTable{{{0, 0}, {100, points(7)}}}));
    EXPECT_EQ(read.model.mustContain[kRad], 0);

    // A quote is cut at 40 bytes and marked with dots: 12 and 38 zeros fill it. After 39 ones the
    // two-byte character would end at byte 41, so the quote stops at 39. In the pair only the
    // price after the colon is quoted.
    const struct {
        std::string line;
        std::string statement;
        std::string quoted;
    } faults[] = {
        {"grav contains " + zeros + "5garbage", "grav contains", zeros + "..."},
        {"all width 0:0 " + zeros + "100:100garbage", "all width", "100garbage"},
        {"temp_bound_2 " + zeros + "50x", "temp_bound_2", zeros + "..."},
        {"budget 12" + zeros + "x", "budget", "12" + std::string(38, '0') + "..."},
        // A cut never splits a character: the quote keeps whole ones.
        {"budget " + std::string(39, '1') + "\xC3\xA9", "budget", std::string(39, '1') + "..."},
    };
    // The widths come first here too, yet the repeated width line is reported for its bad number,
    // not as given twice: the values are read before the repeat is refused.
    for (const auto& c : faults) {
        const CostRead faulty = readCostModel(widths + c.line + "\n");
        ASSERT_TRUE(faulty.error) << c.line;
        EXPECT_EQ(faulty.error->kind, CostErrorKind::kBadNumber) << c.line;
        EXPECT_EQ(faulty.error->statement, c.statement);
        EXPECT_EQ(faulty.error->text, c.quoted);
    }
}

// The limits the messages state are the limits read: a cost up to a billion points either way,
// to the hundredth, however many zeros lead it.
TEST(CostReader, ReadsACostUpToItsLimitAndNoFurther) {
    // The failure is compared only for words that give no cost; in the rows with a cost it is a
    // filler. The largest cost is 100000000000 hundredths, more than 32 bits hold. In -0.05 the
    // sign has to be kept apart from the whole part, as minus zero is zero.
    const struct {
        std::string text;
        std::optional<Cost> cost;
        CostErrorKind failure;
    } cases[] = {
        {"1000000000", kLargestCost, CostErrorKind::kBadNumber},
        {"-1000000000.00", -kLargestCost, CostErrorKind::kBadNumber},
        {"00000000180", points(180), CostErrorKind::kBadNumber},
        {"0000000000999999999.99", kLargestCost - 1, CostErrorKind::kBadNumber},
        {"-0.05", -5, CostErrorKind::kBadNumber},
        {"1000000000.01", std::nullopt, CostErrorKind::kOutOfRange},
        {"-1000000000.01", std::nullopt, CostErrorKind::kOutOfRange},
        {"10000000000", std::nullopt, CostErrorKind::kOutOfRange},
        {"999999999999", std::nullopt, CostErrorKind::kOutOfRange},
        {"1.005", std::nullopt, CostErrorKind::kTooManyDecimals},
        {"+5", std::nullopt, CostErrorKind::kBadNumber},
        {"5.", std::nullopt, CostErrorKind::kBadNumber},
        {".5", std::nullopt, CostErrorKind::kBadNumber},
        {"-", std::nullopt, CostErrorKind::kBadNumber},
    };
    for (const auto& c : cases) {
        const ReadCost read = readCost(c.text);
        EXPECT_EQ(read.cost, c.cost) << c.text;
        if (!c.cost) {
            EXPECT_EQ(read.failure, c.failure) << c.text;
        }
    }
}

// Each statement's example, as the documents show it, is a line that reads, given width prices
// for the dimensions it leaves without them.
TEST(CostReader, ReadsTheExampleOfEveryStatement) {
    // Walks the statement list itself, so a statement added there is checked at once and needs an
    // example that reads without a fault or a warning.
    for (const CostStatement& statement : costStatements()) {
        std::string text = std::string(statement.example) + "\n";
        for (const std::string_view dimension : {"grav", "temp", "rad"}) {
            const std::string widths = std::string(dimension) + " width";
            // Adds only the width prices the example lacks, since pricing a dimension twice is a
            // fault. The test looks at the start of the text, which stays the example however many
            // lines are appended.
            if (!text.starts_with(widths) && !text.starts_with("all width")) {
                text += widths + " 0:0 100:100\n";
            }
        }
        const CostRead read = readCostModel(text);
        EXPECT_FALSE(read.error) << text;
        EXPECT_TRUE(read.warnings.empty()) << text;
    }
}

// A spreadsheet's export separates its cells with commas, semicolons or tabs: they read as
// blanks.
TEST(CostReader, ReadsCommasSemicolonsAndTabsAsBlanks) {
    // Separators may stand first, last or doubled without making an empty value. In 0:0,20:10 the
    // comma lies between digits, yet it parts two points, because a pair with its own colon
    // follows.
    const CostRead read = readCostModel(
        "budget;120\nall width,0:0,20:10;100:100\ngrav_bound_1\t20\n;temp immune, 5.5;\n"
        "rad_terraform,,-1..3 # a remark, with commas; and semicolons\n");
    ASSERT_FALSE(read.error) << read.error->text;
    EXPECT_EQ(read.model.budget, points(120));
    EXPECT_EQ(read.model.dimensions[kRad].width,
              (CostTable{{{0, 0}, {20, points(10)}, {100, points(100)}}}));
    EXPECT_EQ(read.model.limits[0].lowest, 20);
    EXPECT_EQ(read.model.dimensions[kTemp].immune, 550);
    EXPECT_EQ(read.model.limits[8].lowest, -1);
    EXPECT_EQ(read.model.limits[8].highest, 3);
}

// A cost written with a decimal comma is refused as such, wherever a cost goes; a comma between
// whole numbers, or with a blank beside it, only separates them.
TEST(CostReader, RefusesADecimalComma) {
    const std::string widths = "all width 0:0 100:100\n";
    // What is quoted shows how the comma was taken: 12,5 whole as one cost, but 5 alone where the
    // comma separated. In 10:8,,5 the doubled comma separates too, and the lone 5 is then a point
    // without its colon, hence a bad number.
    const struct {
        std::string line;
        CostErrorKind kind;
        std::string quoted;
    } cases[] = {
        {"budget 12,5", CostErrorKind::kDecimalComma, "12,5"},
        {"budget;12,50", CostErrorKind::kDecimalComma, "12,50"},
        {"grav immune 150,25", CostErrorKind::kDecimalComma, "150,25"},
        {"temp terraform off 0,5", CostErrorKind::kDecimalComma, "0,5"},
        {"rad terraform 0:0,5 10:8", CostErrorKind::kDecimalComma, "0:0,5"},
        {"rad terraform 0:0 10:8,5", CostErrorKind::kDecimalComma, "10:8,5"},
        {"budget 12, 5", CostErrorKind::kExtraText, "5"},
        {"budget 12,x", CostErrorKind::kExtraText, "x"},
        {"grav_bound_1 1,5", CostErrorKind::kExtraText, "5"},
        {"rad contains 50,5", CostErrorKind::kExtraText, "5"},
        {"rad terraform 0:0 10:8,,5", CostErrorKind::kBadNumber, "5"},
    };
    for (const auto& c : cases) {
        const CostRead read = readCostModel(widths + c.line + "\n");
        ASSERT_TRUE(read.error) << c.line;
        EXPECT_EQ(read.error->kind, c.kind) << c.line;
        EXPECT_EQ(read.error->text, c.quoted) << c.line;
    }
}

// A falling table is still accepted; the warning names the point that falls and the one before it.
// The drop from 30 to 20 gives one warning for the whole statement, not one for each dimension,
// and the later rise to 50 gives none.
TEST(CostReader, WarnsOfATableThatFalls) {
    const CostRead read = readCostModel("all width 0:0 40:30 60:20 100:50\n");
    ASSERT_FALSE(read.error);
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(read.warnings[0].line, 1u);
    EXPECT_EQ(read.warnings[0].statement, "all width");
    EXPECT_EQ(read.warnings[0].text, "60:20");
    EXPECT_EQ(read.warnings[0].earlier, "40:30");
}

// Between points the cost runs straight and is rounded to the nearest hundredth: a third of 100
// gives 33, two thirds 67. From 3 to 10 it falls 700 over 7 steps, so 4 costs 0 and 9 costs -500.
// Outside the first and last point there is no cost; the table is not extended.
TEST(CostModel, PricesBetweenPointsExactlyToTheHundredth) {
    const CostTable table{{{0, 0}, {3, 100}, {10, -600}}};
    const struct {
        std::int32_t at;
        std::optional<Cost> cost;
    } cases[] = {{-1, std::nullopt}, {0, 0},     {1, 33},           {2, 67}, {3, 100}, {4, 0},
                 {9, -500},          {10, -600}, {11, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(costAt(table, c.at), c.cost) << "at " << c.at;
    }
}

}  // namespace
}  // namespace habcalc

/*
 * Checks how surveyed designs are written as CSV, JSON and text, alone or beside a baseline.
 * surveyDesign turns nine input numbers into figures; recordColumns and recordFields lay them out
 * under names; beginRecords, writeRecord and endRecords, called in that order with one
 * RecordSequence, produce the output. The text form matches designLine, which has its own tests at
 * the end. Two designs recur: the default profile, and one without a habitable planet, whose
 * average over habitable planets is NaN.
 */
#include "render/design_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "model/input_numbers.h"
#include "render/design_line.h"
#include "summary/survey_summary.h"

namespace habcalc {
namespace {

// The default profile, whose figures are known, and a profile that puts every planet outside.
SurveyedDesign defaultDesign(std::string name = {}) {
    return surveyDesign({std::move(name), startingNumbers(kDefaultProfile)});
}

SurveyedDesign nothingHabitable() {
    // Amounts of 0 count as terraforming, so a range 0:1 has its half-width cut to 0 and only the
    // value 0 would be inside. Planet values start at 1, which leaves each planet outside.
    return surveyDesign({"outside", {0, 1, 0, 1, 0, 1, 0, 0, 0}});
}

// A design and the batch line it came from (none from the command line).
struct Record {
    SurveyedDesign design;
    std::optional<std::size_t> line;
};

std::string written(RecordFormat format, const std::vector<Record>& records,
                    const SurveyedDesign* baseline = nullptr) {
    std::ostringstream out;
    // The three calls share this object, so the header, the records and the end agree on format
    // and baseline.
    RecordSequence sequence{format, baseline};
    beginRecords(out, sequence);
    for (const Record& record : records) {
        writeRecord(out, sequence, record.design, record.line);
    }
    endRecords(out, sequence);
    return out.str();
}

TEST(RecordColumns, AddTheBaselinesAndTheDifferencesUnderPrefixedNames) {
    const std::vector<std::string> plain = recordColumns(false);
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[0], "line");
    EXPECT_EQ(plain[1], "name");
    // With nine numbers, five bands and ten tenths this is 2 + 9 + 3 + 5 + 10 = 29 columns.
    EXPECT_EQ(plain.size(), 2 + kInputNumberCount + 3 + kBands.size() + kDecileCount);

    std::vector<std::string> expected = plain;
    // Starts at 1 because the batch line belongs to the design and is not repeated for the
    // baseline. That adds 28 columns.
    for (std::size_t i = 1; i < plain.size(); ++i) {
        expected.push_back("baseline_" + plain[i]);
    }
    // Differences cover the figures only, not the name or the nine numbers: 18 more columns, 75 in
    // all.
    for (std::size_t i = 2 + kInputNumberCount; i < plain.size(); ++i) {
        expected.push_back("difference_" + plain[i]);
    }
    const std::vector<std::string> compared = recordColumns(true);
    EXPECT_EQ(compared, expected);
    EXPECT_EQ(std::set<std::string>(compared.begin(), compared.end()).size(), compared.size())
        << "column names repeat";
}

TEST(RecordFields, HoldTheBaselineAndTheDesignMinusTheBaseline) {
    const SurveyedDesign design = defaultDesign("d");
    const SurveyedDesign baseline = nothingHabitable();
    const std::vector<RecordField> fields = recordFields(design, 3, &baseline);
    // Returns a value even for an unknown column, since gtest's ASSERT macros need a function that
    // returns void; the failure is recorded and the test goes on.
    const auto valueOf = [&fields](const std::string& column) {
        for (const RecordField& field : fields) {
            if (field.column == column) {
                return field.value;
            }
        }
        ADD_FAILURE() << "no column " << column;
        return FieldValue{};
    };
    // A FieldValue compares by held type as well as by value, so the expected line must be an
    // int64_t; a double 3 would not match.
    EXPECT_EQ(valueOf("line"), FieldValue{std::int64_t{3}});
    EXPECT_EQ(valueOf("baseline_name"), FieldValue{std::string("outside")});
    EXPECT_EQ(valueOf("baseline_grav_bound_2"), FieldValue{std::int64_t{1}});
    // The baseline's share is 0, so the difference is exactly the design's own share and needs no
    // tolerance.
    EXPECT_EQ(valueOf("difference_habitable_percent"),
              FieldValue{design.summary.habitableShare - 0.0});
    EXPECT_EQ(valueOf("difference_tenth_10"), FieldValue{design.summary.decileAverages[9]});
    // The baseline has no habitable planet, so its average is NaN and the difference is too; NaN
    // equals nothing, itself included, hence isnan.
    EXPECT_TRUE(std::isnan(std::get<double>(valueOf("difference_average_habitable"))));
}

TEST(CsvRecords, WriteTheHeaderOnceAndQuoteNames) {
    // Neither name holds a line break, so splitting at newlines gives one piece per record. The
    // second design has no batch line, which leaves its first field empty.
    const std::string csv =
        written(RecordFormat::kCsv,
                {{defaultDesign("plain"), 2}, {defaultDesign("a, \"b\""), std::nullopt}});
    std::istringstream lines(csv);
    std::string header;
    std::string first;
    std::string second;
    std::string rest;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_FALSE(std::getline(lines, rest)) << csv;
    EXPECT_TRUE(header.starts_with("line,name,grav_bound_1,")) << header;
    EXPECT_TRUE(first.starts_with("2,plain,30,70,30,70,30,70,0,0,0,8.58374,3.27658,38.172,"))
        << first;
    EXPECT_TRUE(second.starts_with(",\"a, \"\"b\"\"\",30,70,")) << second;
    EXPECT_TRUE(
        written(RecordFormat::kCsv, {{nothingHabitable(), std::nullopt}})
            .ends_with("\n,outside,0,1,0,1,0,1,0,0,0,0,0,NaN,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"));
}

TEST(JsonRecords, WriteAnArrayOfOneObjectPerLine) {
    // Without records both brackets share one line; with records each bracket has its own.
    EXPECT_EQ(written(RecordFormat::kJson, {}), "[]\n");

    const std::string one = written(RecordFormat::kJson, {{nothingHabitable(), std::nullopt}});
    EXPECT_TRUE(one.starts_with("[\n{\"line\":null,\"name\":\"outside\",\"grav_bound_1\":0,"))
        << one;
    // JSON has no NaN, so null takes its place, where CSV writes NaN.
    EXPECT_NE(one.find(",\"average_habitable\":null,"), std::string::npos) << one;
    EXPECT_TRUE(one.ends_with(",\"tenth_10\":0}\n]\n")) << one;

    const std::string two =
        written(RecordFormat::kJson, {{defaultDesign(), 1}, {defaultDesign(), 2}});
    EXPECT_TRUE(two.starts_with("[\n{\"line\":1,")) << two;
    EXPECT_NE(two.find("},\n{\"line\":2,"), std::string::npos) << two;
    // Four line ends: after the opening bracket, after each of the two objects and after the
    // closing bracket.
    EXPECT_EQ(std::count(two.begin(), two.end(), '\n'), 4) << two;
}

TEST(TextRecords, WriteOneLinePerDesignAndNothingAround) {
    EXPECT_EQ(written(RecordFormat::kText, {}), "");
    const std::string text =
        written(RecordFormat::kText, {{defaultDesign(), 1}, {defaultDesign(), 2}});
    EXPECT_EQ(text, designLine(defaultDesign(), 1, nullptr) + "\n" +
                        designLine(defaultDesign(), 2, nullptr) + "\n");
}

// Extra columns (what a sensitivity's changed design changed) follow the others in every form.
TEST(Records, EndWithTheirExtraColumns) {
    const std::vector<RecordField> extra{
        {"changed", std::string("grav")}, {"step", std::string("immune")}, {"shift", 0.5}};
    const auto writtenWithExtra = [&extra](RecordFormat format) {
        std::ostringstream out;
        // The extra names go into the sequence because the CSV header is written before any
        // record; they are in the order of the extra fields, so each value falls under its own
        // name.
        RecordSequence sequence{format, nullptr, 0, {"changed", "step", "shift"}};
        beginRecords(out, sequence);
        writeRecord(out, sequence, nothingHabitable(), std::nullopt, extra);
        endRecords(out, sequence);
        return out.str();
    };
    const std::string csv = writtenWithExtra(RecordFormat::kCsv);
    EXPECT_NE(csv.find(",tenth_10,changed,step,shift\n"), std::string::npos) << csv;
    EXPECT_TRUE(csv.ends_with(",0,grav,immune,0.5\n")) << csv;
    const std::string json = writtenWithExtra(RecordFormat::kJson);
    EXPECT_TRUE(
        json.ends_with(",\"tenth_10\":0,\"changed\":\"grav\",\"step\":\"immune\","
                       "\"shift\":0.5}\n]\n"))
        << json;
    EXPECT_EQ(writtenWithExtra(RecordFormat::kText),
              designLine(nothingHabitable(), std::nullopt, nullptr) +
                  "; changed grav, step immune, shift 0.5\n");
}

// A signed number is a number to CSV, never quoted as a formula, while a text that starts like
// one still is; JSON keeps the number's sign in a string.
TEST(Records, WriteASignedNumberAsANumberAndGuardATextThatLooksLikeIt) {
    // One is given both as a string and as a SignedNumber: CSV guards the first and writes the
    // second bare, so the type decides, not the characters.
    const std::vector<RecordField> extra{
        {"note", std::string("+1")}, {"down", SignedNumber{-5}}, {"up", SignedNumber{1}}};
    const auto writtenWithExtra = [&extra](RecordFormat format) {
        std::ostringstream out;
        RecordSequence sequence{format, nullptr, 0, {"note", "down", "up"}};
        beginRecords(out, sequence);
        writeRecord(out, sequence, nothingHabitable(), std::nullopt, extra);
        endRecords(out, sequence);
        return out.str();
    };
    const std::string csv = writtenWithExtra(RecordFormat::kCsv);
    EXPECT_TRUE(csv.ends_with(",0,\"'+1\",-5,+1\n")) << csv;
    const std::string json = writtenWithExtra(RecordFormat::kJson);
    // JSON's grammar allows no plus sign before a number, so +1 has to be a string.
    EXPECT_TRUE(json.ends_with(",\"note\":\"+1\",\"down\":\"-5\",\"up\":\"+1\"}\n]\n")) << json;
    EXPECT_TRUE(writtenWithExtra(RecordFormat::kText).ends_with("; note +1, down -5, up +1\n"));
}

TEST(DesignLine, ShowsTheDesignAndItsFiguresRounded) {
    // Each figure is rounded on its own, so the bands shown add up to 8.59 beside a share of 8.58.
    // Fewer than a tenth of the planets are habitable, so the last tenth carries the whole
    // average: 3.27658 times 10 is 32.77.
    const struct {
        const char* what;
        SurveyedDesign design;
        std::optional<std::size_t> batchLine;
        std::string line;
    } rows[] = {
        {"defaults without a name", defaultDesign(), std::nullopt,
         "Grav 30:70, Temp 30:70, Rad 30:70, Terra 0,0,0: habitable 8.58%, average 3.28, "
         "average habitable 38.17; marginal 2.80%, useful 3.42%, fine 1.76%, good 0.61%, "
         "purrfect 0.00%; tenths 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 32.77"},
        {"a named batch line", defaultDesign("d"), 4,
         "line 4, d (Grav 30:70, Temp 30:70, Rad 30:70, Terra 0,0,0): habitable 8.58%, average "
         "3.28, average habitable 38.17; marginal 2.80%, useful 3.42%, fine 1.76%, good 0.61%, "
         "purrfect 0.00%; tenths 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 32.77"},
        {"nothing habitable", nothingHabitable(), std::nullopt,
         "outside (Grav 0:1, Temp 0:1, Rad 0:1, Terra 0,0,0): habitable 0.00%, average 0.00, "
         "average habitable NaN; marginal 0.00%, useful 0.00%, fine 0.00%, good 0.00%, "
         "purrfect 0.00%; tenths 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(designLine(row.design, row.batchLine, nullptr), row.line) << row.what;
    }
}

TEST(DesignLine, ComparesEachFigureWithTheBaseline) {
    const SurveyedDesign defaults = defaultDesign("d");
    const SurveyedDesign outside = nothingHabitable();
    // Differences are in percentage points and carry a sign even at zero; against the NaN average
    // the difference is a plain NaN.
    EXPECT_EQ(designLine(defaults, std::nullopt, &outside),
              "d (Grav 30:70, Temp 30:70, Rad 30:70, Terra 0,0,0) vs outside (Grav 0:1, Temp 0:1, "
              "Rad 0:1, Terra 0,0,0): habitable 8.58% vs 0.00% (+8.58), average 3.28 vs 0.00 "
              "(+3.28), average habitable 38.17 vs NaN (NaN); marginal 2.80% vs 0.00% (+2.80), "
              "useful 3.42% vs 0.00% (+3.42), fine 1.76% vs 0.00% (+1.76), good 0.61% vs 0.00% "
              "(+0.61), purrfect 0.00% vs 0.00% (+0.00); tenths 0.00 0.00 0.00 0.00 0.00 0.00 "
              "0.00 0.00 0.00 32.77 vs 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 (+0.00 "
              "+0.00 +0.00 +0.00 +0.00 +0.00 +0.00 +0.00 +0.00 +32.77)");
    // Swapping the two designs turns the differences negative, including the one for purrfect,
    // which is too small to show.
    const std::string reversed = designLine(outside, std::nullopt, &defaults);
    EXPECT_NE(reversed.find("habitable 0.00% vs 8.58% (-8.58)"), std::string::npos) << reversed;
    // A difference below the last decimal reads as none, not as "-0.00".
    EXPECT_NE(reversed.find("purrfect 0.00% vs 0.00% (+0.00)"), std::string::npos) << reversed;
}

}  // namespace
}  // namespace habcalc

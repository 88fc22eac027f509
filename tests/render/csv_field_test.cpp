#include "render/csv_field.h"

#include <gtest/gtest.h>

namespace habcalc {
namespace {

// A field that a CSV reader would split, or end early, is quoted with its quotes doubled;
// everything else is left as it is.
TEST(CsvField, QuotesExactlyTheFieldsAReaderWouldOtherwiseSplit) {
    const struct {
        const char* text;
        const char* field;
    } rows[] = {
        {"", ""},
        {"wide", "wide"},
        {" spaced name ", " spaced name "},
        {"semi;colon\ttab", "semi;colon\ttab"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(csvField(row.text), row.field) << "text '" << row.text << "'";
    }
}

// Design files are shared, so a name is no one's trusted formula: a text that a spreadsheet would
// evaluate keeps a leading single quote and is quoted, as the OWASP CSV-injection guidance says.
TEST(CsvField, KeepsTextThatASpreadsheetWouldEvaluateAsText) {
    const struct {
        const char* text;
        const char* field;
    } rows[] = {
        {"=1+1", "\"'=1+1\""},
        {"+1", "\"'+1\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(A1:A2)", "\"'@SUM(A1:A2)\""},
        {"\t=cmd", "\"'\t=cmd\""},
        {"\r=cmd", "\"'\r=cmd\""},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"a=b", "a=b"},
        {"wide -5", "wide -5"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(csvField(row.text), row.field) << "text '" << row.text << "'";
    }
}

}  // namespace
}  // namespace habcalc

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

}  // namespace
}  // namespace habcalc

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "explore/design.h"

namespace habcalc {

// A whole number written with its sign, "+1" or "-5", in a column that holds numbers and words
// (a sensitivity's step). It is a number to CSV, which a spreadsheet reads as the number it is,
// never as a formula; JSON keeps it a string, as the column's words are, since "+1" is no JSON
// number.
struct SignedNumber {
    std::int64_t value;
    friend bool operator==(const SignedNumber&, const SignedNumber&) = default;
};

// A field's value: none (an empty CSV field, JSON null), a whole number, a figure, a text, or a
// whole number with its sign.
using FieldValue = std::variant<std::monostate, std::int64_t, double, std::string, SignedNumber>;

// A signed number as its field shows it: "+1", "-5". Allocates.
std::string signedNumberText(const SignedNumber& number);

struct RecordField {
    std::string column;
    FieldValue value;
};

// The fields of one design's record, in column order: "line" (its batch line; none for a design
// from the command line), "name", the
// nine numbers under their column names, then the figures: the habitable share, "average",
// "average_habitable", the five bands and "tenth_1".."tenth_10". With a baseline (may be null)
// these follow: "baseline_name", the baseline's numbers and figures under the same names prefixed
// "baseline_", and for each figure the difference, design minus baseline, prefixed "difference_".
std::vector<RecordField> recordFields(const SurveyedDesign& design,
                                      std::optional<std::size_t> batchLine,
                                      const SurveyedDesign* baseline);

// The column names of every record, with or without a baseline.
std::vector<std::string> recordColumns(bool withBaseline);

// How a sequence of records is written: CSV (a header, then one row per design), JSON (an array
// of one object per design, one object per line; null for a figure that is not a number) or the
// readable line of designLine per design. Each has its writer (render/record_writer.h).
enum class RecordFormat { kCsv, kJson, kText };

// The state of a sequence of records on one stream.
struct RecordSequence {
    RecordFormat format;
    const SurveyedDesign* baseline;  // null: records without a baseline
    std::size_t written = 0;
    // Columns that follow the design's (and the baseline's) in every record, such as what a
    // sensitivity's changed design changed; each record gives their fields in this order.
    std::vector<std::string> extraColumns = {};
};

// What comes before the first record: the CSV header, the JSON array's opening.
void beginRecords(std::ostream& out, const RecordSequence& sequence);

// The text of one record as writeRecord writes it, with the extra columns' fields after the
// others, but without what goes between records (JSON's comma and line end): it depends on the
// sequence's format and baseline only, so it can be made on another thread. Allocates.
std::string recordText(const RecordSequence& sequence, const SurveyedDesign& design,
                       std::optional<std::size_t> batchLine,
                       const std::vector<RecordField>& extra = {});

// A record's text from recordText, written as the sequence's next record and flushed.
void writeRecordText(std::ostream& out, RecordSequence& sequence, std::string_view text);

// One record, flushed so that a long batch shows its rows as they are computed.
void writeRecord(std::ostream& out, RecordSequence& sequence, const SurveyedDesign& design,
                 std::optional<std::size_t> batchLine = std::nullopt);

// The same with the fields of the sequence's extra columns after the others. The readable line
// ends with them as "; column value, column value".
void writeRecord(std::ostream& out, RecordSequence& sequence, const SurveyedDesign& design,
                 std::optional<std::size_t> batchLine, const std::vector<RecordField>& extra);

// What comes after the last record: the JSON array's closing.
void endRecords(std::ostream& out, const RecordSequence& sequence);

}  // namespace habcalc

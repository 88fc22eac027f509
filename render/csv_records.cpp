/*
 * Supplies the CSV form of records as a RecordWriter made of plain functions. header writes the
 * column names and row one record, each field passing through csvText; noRecordText fills the two
 * remaining places.
 */
#include "render/csv_field.h"
#include "render/number_format.h"
#include "render/record_writer.h"

namespace habcalc {
namespace {

// Text alone goes through csvField: a number such as -5 would be quoted there as a formula. A
// value of no listed type gives an empty cell, which keeps later cells in their columns.
std::string csvText(const FieldValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* figure = std::get_if<double>(&value)) {
        return formatGeneral(*figure);
    }
    if (const auto* signedNumber = std::get_if<SignedNumber>(&value)) {
        return signedNumberText(*signedNumber);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return csvField(*text);
    }
    return {};
}

// The header: every column, quoted where CSV needs it.
std::string header(std::span<const std::string> columns) {
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        text += i == 0 ? "" : ",";
        text += csvField(columns[i]);
    }
    return text + '\n';
}

std::string row(const RecordSource& source) {
    std::vector<RecordField> fields =
        recordFields(source.design, source.batchLine, source.baseline);
    // Extra fields come last, so their columns must stand last in the header too.
    fields.insert(fields.end(), source.extra.begin(), source.extra.end());
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += i == 0 ? "" : ",";
        text += csvText(fields[i].value);
    }
    return text + '\n';
}

}  // namespace

// A header, then one row per record.
const RecordWriter& csvRecordWriter() {
    // Static, so the returned reference stays valid after the call.
    static constexpr RecordWriter kWriter{header, row, noRecordText, noRecordText};
    return kWriter;
}

}  // namespace habcalc

/*
 * Builds a JSON array of records from four callbacks that a RecordWriter bundles. The text fits
 * together when the separator is written before its record, and both it and the closing get the
 * number of records already written. Two records put each object on its own line with a comma
 * after the first; none give "[]".
 */
#include "render/json_text.h"
#include "render/record_writer.h"

namespace habcalc {
namespace {

std::string jsonText(const FieldValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* figure = std::get_if<double>(&value)) {
        return jsonNumber(*figure);
    }
    // JSON does not allow a number to begin with a plus sign, so a signed figure travels as a
    // string.
    if (const auto* signedNumber = std::get_if<SignedNumber>(&value)) {
        return jsonString(signedNumberText(*signedNumber));
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return jsonString(*text);
    }
    return "null";
}

std::string opening(std::span<const std::string>) {
    return "[";
}

std::string object(const RecordSource& source) {
    std::vector<RecordField> fields =
        recordFields(source.design, source.batchLine, source.baseline);
    // Extra fields follow the record's own, in the order given; nothing here merges a repeated
    // column name.
    fields.insert(fields.end(), source.extra.begin(), source.extra.end());
    std::string text = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += i == 0 ? "" : ",";
        text += jsonString(fields[i].column);
        text += ':';
        text += jsonText(fields[i].value);
    }
    return text + '}';
}

std::string_view separator(std::size_t written) {
    return written == 0 ? "\n" : ",\n";
}

std::string_view closing(std::size_t written) {
    return written == 0 ? "]\n" : "\n]\n";
}

}  // namespace

// An array of one object per record, one object a line; null for a figure that is not a number.
const RecordWriter& jsonRecordWriter() {
    static constexpr RecordWriter kWriter{opening, object, separator, closing};
    return kWriter;
}

}  // namespace habcalc

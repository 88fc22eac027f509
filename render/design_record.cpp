#include "render/design_record.h"

#include "render/csv_field.h"
#include "render/design_line.h"
#include "render/figures.h"
#include "render/json_text.h"
#include "render/number_format.h"

namespace habcalc {
namespace {

std::string prefixed(std::string_view prefix, std::string_view column) {
    std::string name(prefix);
    name += column;
    return name;
}

// The name, the numbers and the figures of one design, their columns prefixed.
void addDesignFields(std::vector<RecordField>& fields, std::string_view prefix,
                     const SurveyedDesign& surveyed) {
    fields.push_back({prefixed(prefix, "name"), surveyed.design.name});
    for (std::size_t i = 0; i < kInputNumberCount; ++i) {
        fields.push_back({prefixed(prefix, kInputNumberNames[i].column),
                          std::int64_t{surveyed.design.numbers[i]}});
    }
    for (const Figure* figure : recordedFigures()) {
        fields.push_back(
            {prefixed(prefix, figure->column), figureValue(*figure, surveyed.summary)});
    }
}

std::string csvText(const FieldValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* figure = std::get_if<double>(&value)) {
        return formatGeneral(*figure);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return csvField(*text);
    }
    return {};
}

std::string jsonText(const FieldValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* figure = std::get_if<double>(&value)) {
        return jsonNumber(*figure);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return jsonString(*text);
    }
    return "null";
}

std::string csvRow(const std::vector<RecordField>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        row += i == 0 ? "" : ",";
        row += csvText(fields[i].value);
    }
    row += '\n';
    return row;
}

std::string jsonObject(const std::vector<RecordField>& fields) {
    std::string object = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        object += i == 0 ? "" : ",";
        object += jsonString(fields[i].column);
        object += ':';
        object += jsonText(fields[i].value);
    }
    object += '}';
    return object;
}

// "; changed grav_bound_1, step -5": the extra fields of a readable line.
std::string readableFields(const std::vector<RecordField>& extra) {
    std::string text;
    for (const RecordField& field : extra) {
        text += text.empty() ? "; " : ", ";
        text += field.column;
        text += ' ';
        if (const auto* number = std::get_if<std::int64_t>(&field.value)) {
            text += std::to_string(*number);
        } else if (const auto* figure = std::get_if<double>(&field.value)) {
            text += formatGeneral(*figure);
        } else if (const auto* words = std::get_if<std::string>(&field.value)) {
            text += *words;
        }
    }
    return text;
}

}  // namespace

std::vector<RecordField> recordFields(const SurveyedDesign& design,
                                      std::optional<std::size_t> batchLine,
                                      const SurveyedDesign* baseline) {
    std::vector<RecordField> fields;
    fields.push_back(
        {"line", batchLine ? FieldValue{static_cast<std::int64_t>(*batchLine)} : FieldValue{}});
    addDesignFields(fields, "", design);
    if (baseline != nullptr) {
        addDesignFields(fields, "baseline_", *baseline);
        for (const Figure* figure : recordedFigures()) {
            fields.push_back(
                {prefixed("difference_", figure->column),
                 figureValue(*figure, design.summary) - figureValue(*figure, baseline->summary)});
        }
    }
    return fields;
}

std::vector<std::string> recordColumns(bool withBaseline) {
    const SurveyedDesign any{};
    std::vector<std::string> columns;
    for (RecordField& field : recordFields(any, std::nullopt, withBaseline ? &any : nullptr)) {
        columns.push_back(std::move(field.column));
    }
    return columns;
}

void beginRecords(std::ostream& out, const RecordSequence& sequence) {
    switch (sequence.format) {
        case RecordFormat::kCsv: {
            std::vector<std::string> columns = recordColumns(sequence.baseline != nullptr);
            columns.insert(columns.end(), sequence.extraColumns.begin(),
                           sequence.extraColumns.end());
            for (std::size_t i = 0; i < columns.size(); ++i) {
                out << (i == 0 ? "" : ",") << csvField(columns[i]);
            }
            out << '\n';
            return;
        }
        case RecordFormat::kJson:
            out << '[';
            return;
        case RecordFormat::kText:
            return;
    }
}

std::string recordText(const RecordSequence& sequence, const SurveyedDesign& design,
                       std::optional<std::size_t> batchLine,
                       const std::vector<RecordField>& extra) {
    if (sequence.format == RecordFormat::kText) {
        return designLine(design, batchLine, sequence.baseline) + readableFields(extra) + '\n';
    }
    std::vector<RecordField> fields = recordFields(design, batchLine, sequence.baseline);
    fields.insert(fields.end(), extra.begin(), extra.end());
    return sequence.format == RecordFormat::kCsv ? csvRow(fields) : jsonObject(fields);
}

void writeRecordText(std::ostream& out, RecordSequence& sequence, std::string_view text) {
    if (sequence.format == RecordFormat::kJson) {
        out << (sequence.written == 0 ? "\n" : ",\n");
    }
    out << text << std::flush;
    ++sequence.written;
}

void writeRecord(std::ostream& out, RecordSequence& sequence, const SurveyedDesign& design,
                 std::optional<std::size_t> batchLine) {
    writeRecord(out, sequence, design, batchLine, {});
}

void writeRecord(std::ostream& out, RecordSequence& sequence, const SurveyedDesign& design,
                 std::optional<std::size_t> batchLine, const std::vector<RecordField>& extra) {
    writeRecordText(out, sequence, recordText(sequence, design, batchLine, extra));
}

void endRecords(std::ostream& out, const RecordSequence& sequence) {
    if (sequence.format == RecordFormat::kJson) {
        out << (sequence.written == 0 ? "]" : "\n]") << std::endl;
    }
}

}  // namespace habcalc

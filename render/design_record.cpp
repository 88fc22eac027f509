/*
 * Builds the fields of a design's record and writes sequences of records through the writer that
 * recordWriter picks for the format. recordFields sets the order of the columns, and recordColumns
 * takes its names from there, so header and rows can't drift apart. A sequence is written as
 * beginRecords, then any number of records, then endRecords. The sequence's `written` count ties
 * these together, as the writer's separators and closing are asked for by that count.
 */
#include "render/design_record.h"

#include "render/figures.h"
#include "render/number_format.h"
#include "render/record_writer.h"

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
        // The widening to std::int64_t selects the whole-number alternative of FieldValue.
        fields.push_back({prefixed(prefix, kInputNumberNames[i].column),
                          std::int64_t{surveyed.design.numbers[i]}});
    }
    for (const Figure* figure : recordedFigures()) {
        fields.push_back(
            {prefixed(prefix, figure->column), figureValue(*figure, surveyed.summary)});
    }
}

}  // namespace

std::string signedNumberText(const SignedNumber& number) {
    // No decimals are asked for, so 1 becomes "+1". The trip through double is exact up to 2^53.
    return formatSignedFixed(static_cast<double>(number.value), 0);
}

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
            // Uses the unrounded values; if either figure is NaN the difference is NaN too.
            fields.push_back(
                {prefixed("difference_", figure->column),
                 figureValue(*figure, design.summary) - figureValue(*figure, baseline->summary)});
        }
    }
    return fields;
}

std::vector<std::string> recordColumns(bool withBaseline) {
    // An empty design serves only to make the fields, whose values are dropped. This gives 29
    // columns without a baseline (line, name, 9 numbers, 18 figures) and 75 with one (28 more for
    // the baseline, 18 differences).
    const SurveyedDesign any{};
    std::vector<std::string> columns;
    for (RecordField& field : recordFields(any, std::nullopt, withBaseline ? &any : nullptr)) {
        columns.push_back(std::move(field.column));
    }
    return columns;
}

void beginRecords(std::ostream& out, const RecordSequence& sequence) {
    std::vector<std::string> columns = recordColumns(sequence.baseline != nullptr);
    // Extra columns go last, so the fields passed as `extra` must match them in number and order.
    columns.insert(columns.end(), sequence.extraColumns.begin(), sequence.extraColumns.end());
    out << recordWriter(sequence.format).opening(columns);
}

std::string recordText(const RecordSequence& sequence, const SurveyedDesign& design,
                       std::optional<std::size_t> batchLine,
                       const std::vector<RecordField>& extra) {
    return recordWriter(sequence.format).record({design, batchLine, sequence.baseline, extra});
}

void writeRecordText(std::ostream& out, RecordSequence& sequence, std::string_view text) {
    // The separator is asked for with the count of records already out, 0 for the first, so the
    // increment has to come after it.
    out << recordWriter(sequence.format).separator(sequence.written) << text << std::flush;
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
    // The closing depends on the count as well, so call this after the last record. An empty
    // closing leaves the stream untouched.
    const std::string_view closing = recordWriter(sequence.format).closing(sequence.written);
    if (!closing.empty()) {
        out << closing << std::flush;
    }
}

}  // namespace habcalc

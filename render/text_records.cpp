/*
 * Formats each record as one readable line: designLine's text, then the extra fields, then a line
 * end. The functions are gathered into a RecordWriter, with an opening that is empty whatever
 * columns it is given.
 */
#include "render/design_line.h"
#include "render/number_format.h"
#include "render/record_writer.h"

namespace habcalc {
namespace {

std::string noOpening(std::span<const std::string>) {
    return {};
}

// "; changed grav_bound_1, step -5": the extra fields of a readable line.
std::string readableFields(const std::vector<RecordField>& extra) {
    std::string text;
    for (const RecordField& field : extra) {
        // The text is empty only before the first field, since each field appends at least its
        // space; so "; " comes once and ", " before every later field.
        text += text.empty() ? "; " : ", ";
        text += field.column;
        text += ' ';
        // get_if gives null unless the variant holds that type, so at most one branch runs. A
        // value of another type would leave just the column name and a space.
        if (const auto* number = std::get_if<std::int64_t>(&field.value)) {
            text += std::to_string(*number);
        } else if (const auto* figure = std::get_if<double>(&field.value)) {
            text += formatGeneral(*figure);
        } else if (const auto* words = std::get_if<std::string>(&field.value)) {
            text += *words;
        } else if (const auto* signedNumber = std::get_if<SignedNumber>(&field.value)) {
            text += signedNumberText(*signedNumber);
        }
    }
    return text;
}

std::string line(const RecordSource& source) {
    return designLine(source.design, source.batchLine, source.baseline) +
           readableFields(source.extra) + '\n';
}

}  // namespace

// The readable line of designLine per record, the extra fields after it.
const RecordWriter& textRecordWriter() {
    // Static, so the reference handed out stays valid after the return.
    static constexpr RecordWriter kWriter{noOpening, line, noRecordText, noRecordText};
    return kWriter;
}

}  // namespace habcalc

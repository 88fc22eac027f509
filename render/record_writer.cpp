/*
 * Picks the writer for a record format, falling back to text, and holds an empty part that fits
 * both separator and closing.
 */
#include "render/record_writer.h"

namespace habcalc {

const RecordWriter& recordWriter(RecordFormat format) {
    switch (format) {
        case RecordFormat::kCsv:
            return csvRecordWriter();
        case RecordFormat::kJson:
            return jsonRecordWriter();
        case RecordFormat::kText:
            break;
    }
    return textRecordWriter();
}

std::string_view noRecordText(std::size_t) {
    return {};
}

}  // namespace habcalc

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "render/design_record.h"

namespace habcalc {

// One writer per format of the records (design_record.h), each in a file of its own
// (csv_records.cpp, json_records.cpp, text_records.cpp), behind this one record of functions:
// the sequence of records asks the writer of its format for each of its parts, so a new format is
// a new writer, named in RecordFormat and in recordWriter.

// What one record is made of: the design, its batch line (none for a design from the command
// line), the baseline (may be null) and the fields of the extra columns.
struct RecordSource {
    const SurveyedDesign& design;
    std::optional<std::size_t> batchLine;
    const SurveyedDesign* baseline;
    const std::vector<RecordField>& extra;
};

struct RecordWriter {
    // What comes before the first record, given every record's columns: the CSV header, the
    // JSON array's opening; may be empty.
    std::string (*opening)(std::span<const std::string> columns);
    // One record, with what ends its line where a record is a line, without what goes between
    // records; depends on the source alone, so it can be made on another thread.
    std::string (*record)(const RecordSource& source);
    // What goes before a record after `written` others: JSON's comma and line end; may be empty.
    std::string_view (*separator)(std::size_t written);
    // What comes after the last of `written` records: the JSON array's closing; may be empty.
    std::string_view (*closing)(std::size_t written);
};

const RecordWriter& recordWriter(RecordFormat format);

// The writers, one a file.
const RecordWriter& csvRecordWriter();
const RecordWriter& jsonRecordWriter();
const RecordWriter& textRecordWriter();

// Nothing between or after the records, for a format that needs nothing there.
std::string_view noRecordText(std::size_t written);

}  // namespace habcalc

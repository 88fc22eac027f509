#include "cli/batch_run.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <string>

#include "cli/profile_file.h"
#include "model/batch_lines.h"
#include "model/input_numbers.h"
#include "render/design.h"
#include "render/design_order.h"
#include "render/read_messages.h"

namespace habcalc {
namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kNameMark = "name:";

// A remark "name: TEXT" names the design; the name is TEXT without the blanks around it.
std::optional<std::string> declaredName(std::string_view remark) {
    if (!remark.starts_with(kNameMark)) {
        return std::nullopt;
    }
    remark.remove_prefix(kNameMark.size());
    remark.remove_prefix(std::min(remark.find_first_not_of(kBlanks), remark.size()));
    return std::string(remark);
}

void reportSkippedLine(std::ostream& err, std::string_view sourceName, std::uint64_t lineNumber,
                       const std::string& name, const InputRead& read) {
    err << sourceName << ':' << lineNumber;
    if (!name.empty()) {
        err << " '" << name << '\'';
    }
    err << ": skipped, " << describeReadFailure(read) << std::endl;
}

void reportTooLongLine(std::ostream& err, std::string_view sourceName, std::uint64_t lineNumber) {
    err << sourceName << ':' << lineNumber
        << ": skipped, longer than 1 GiB; no line after it is read" << std::endl;
}

// The records of a sorted batch, held until its last line.
struct HeldRecords {
    std::vector<SurveyedDesign> designs;
    std::vector<std::size_t> lines;
};

void writeBestFirst(std::ostream& out, RecordSequence& records, const HeldRecords& held,
                    const Figure& figure) {
    for (const std::size_t i : bestFirst(held.designs, figure)) {
        writeRecord(out, records, held.designs[i], held.lines[i]);
    }
}

}  // namespace

std::size_t runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                     std::string_view sourceName, RecordFormat format,
                     const SurveyedDesign* baseline, const Figure* sortBy) {
    RecordSequence records{format, baseline};
    HeldRecords held;
    beginRecords(out, records);
    BatchLineReader lines(*in.rdbuf(), startingNumbers(kDefaultProfile));
    std::size_t skipped = 0;
    std::string pendingName;  // from a "# name:" line, for the next profile line
    // A console that fails stops the batch: the records would go nowhere.
    while (out) {
        std::optional<BatchLine> line = lines.next();
        if (!line) {
            break;
        }
        if (line->kind == BatchLineKind::kTooLong) {
            reportTooLongLine(err, sourceName, line->number);
            ++skipped;
            continue;
        }
        if (line->kind == BatchLineKind::kNoProfile) {
            if (line->hasRemark) {
                pendingName = declaredName(line->remark).value_or(pendingName);
            }
            continue;
        }
        std::string name = declaredName(line->remark).value_or(std::move(line->remark));
        if (name.empty()) {
            name = std::move(pendingName);
        }
        pendingName.clear();
        reportReadWarnings(err, sourceName, line->read);
        if (line->kind == BatchLineKind::kProfile && sortBy != nullptr) {
            held.designs.push_back(surveyDesign({std::move(name), line->read.numbers}));
            held.lines.push_back(line->number);
        } else if (line->kind == BatchLineKind::kProfile) {
            writeRecord(out, records, surveyDesign({std::move(name), line->read.numbers}),
                        line->number);
        } else {
            reportSkippedLine(err, sourceName, line->number, name, line->read);
            ++skipped;
        }
    }
    if (sortBy != nullptr) {
        writeBestFirst(out, records, held, *sortBy);
    }
    endRecords(out, records);
    return skipped;
}

}  // namespace habcalc

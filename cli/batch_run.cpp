#include "cli/batch_run.h"

#include <algorithm>
#include <deque>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "cli/profile_file.h"
#include "cli/survey_pool.h"
#include "explore/design.h"
#include "explore/design_order.h"
#include "model/batch_designs.h"
#include "model/input_numbers.h"
#include "render/read_messages.h"
#include "render/terminal_text.h"

namespace habcalc {
namespace {

void reportSkippedLine(std::ostream& err, std::string_view sourceName, std::uint64_t lineNumber,
                       const std::string& name, const InputRead& read) {
    err << skippedLineMessage(sourceName, lineNumber, terminalText(name), read) << std::endl;
}

void reportTooLongLine(std::ostream& err, std::string_view sourceName, std::uint64_t lineNumber) {
    err << tooLongLineMessage(sourceName, lineNumber) << std::endl;
}

// The records of a sorted batch, held until its last line.
struct HeldRecords {
    std::vector<SurveyedDesign> designs;
    std::vector<std::size_t> lines;
};

void writeBestFirst(std::ostream& out, RecordSequence& records, const HeldRecords& held,
                    const Objective& objective) {
    for (const std::size_t i : bestFirst(held.designs, objective)) {
        writeRecord(out, records, held.designs[i], held.lines[i]);
    }
}

// One line's turn to be said: its warnings, then its record or why it was skipped.
struct BatchEntry {
    std::uint64_t number;
    BatchLineKind kind;  // kProfile, kUnreadable or kTooLong
    InputRead read;
    SurveyJob job;  // the design; for kProfile, once surveyed, its figures
};

// What a batch keeps from one line to the next: its reader, and how many lines with something to
// say were dealt out to the parts.
struct BatchReading {
    BatchDesignReader& lines;
    BatchPart part;
    std::uint64_t dealt = 0;
};

// The next line of this part with something to say.
std::optional<BatchEntry> nextEntry(BatchReading& reading) {
    while (std::optional<BatchDesignLine> line = reading.lines.next()) {
        if (reading.dealt++ % reading.part.count != reading.part.index) {
            continue;
        }
        SurveyJob job{{std::move(line->name), line->read.numbers}, line->number, {}, {}, false};
        return BatchEntry{line->number, line->kind, line->read, std::move(job)};
    }
    return std::nullopt;
}

// Where a batch says its lines: records go to `out` in their turn, or into `held` (when not
// null) to be written best first at the end; messages go to `err`.
struct BatchSaying {
    std::ostream& out;
    std::ostream& err;
    RecordSequence& records;
    std::string_view sourceName;
    HeldRecords* held;
    std::size_t skipped = 0;
};

// The entry's lines on `err` and its record on `out` (or held); counts a skipped line.
void sayEntry(BatchSaying& saying, BatchEntry& entry) {
    std::ostream& err = saying.err;
    const std::string_view sourceName = saying.sourceName;
    std::size_t& skipped = saying.skipped;
    if (entry.kind == BatchLineKind::kTooLong) {
        reportTooLongLine(err, sourceName, entry.number);
        ++skipped;
        return;
    }
    reportReadWarnings(err, sourceName, entry.read);
    if (entry.kind == BatchLineKind::kProfile && saying.held != nullptr) {
        saying.held->designs.push_back(std::move(*entry.job.surveyed));
        saying.held->lines.push_back(entry.number);
    } else if (entry.kind == BatchLineKind::kProfile && !entry.job.record.empty()) {
        writeRecordText(saying.out, saying.records, entry.job.record);
    } else if (entry.kind == BatchLineKind::kProfile) {
        writeRecord(saying.out, saying.records, *entry.job.surveyed, entry.number);
    } else {
        reportSkippedLine(err, sourceName, entry.number, entry.job.design.name, entry.read);
        ++skipped;
    }
}

// One line after the other, each said as soon as it is surveyed.
void sayEachInTurn(BatchReading& reading, BatchSaying& saying) {
    // A console that fails stops the batch: the records would go nowhere.
    while (saying.out) {
        std::optional<BatchEntry> entry = nextEntry(reading);
        if (!entry) {
            break;
        }
        if (entry->kind == BatchLineKind::kProfile) {
            entry->job.surveyed = surveyDesign(entry->job.design);
        }
        sayEntry(saying, *entry);
    }
}

// The window's survey to wait for when it is full: the last one in its first half (the front,
// which is always a survey not yet done, at the latest). Waiting for the middle rather than the
// front wakes the caller once for half a window of records instead of once for each.
std::size_t middleSurvey(const std::deque<BatchEntry>& window) {
    std::size_t at = window.size() / 2;
    while (at > 0 && window[at].kind != BatchLineKind::kProfile) {
        --at;
    }
    return at;
}

// Lines read ahead into a window and surveyed by the pool's threads, then said in their order.
// A line is said before the next one is read whenever its survey is done, so rows keep coming
// as the lines do.
void sayInTurnFromThreads(BatchReading& reading, BatchSaying& saying, unsigned jobs) {
    const std::size_t mostAhead = 16 * static_cast<std::size_t>(jobs);
    std::ostream& out = saying.out;
    std::deque<BatchEntry> window;
    // After the window, so that it ends first, with no job left running. Records held for
    // sorting are written at the end, so the pool makes them only for a batch said in turn.
    SurveyPool pool(jobs, saying.held == nullptr ? &saying.records : nullptr);
    const auto ready = [&pool](const BatchEntry& entry) {
        return entry.kind != BatchLineKind::kProfile || pool.isDone(entry.job);
    };
    bool ended = false;
    while (out) {
        while (out && !window.empty() && ready(window.front())) {
            sayEntry(saying, window.front());
            window.pop_front();
        }
        if (!out || (ended && window.empty())) {
            break;
        }
        if (ended) {
            pool.waitFor(window.front().job);
            continue;
        }
        if (window.size() >= mostAhead) {
            pool.waitFor(window[middleSurvey(window)].job);
            continue;
        }
        std::optional<BatchEntry> entry = nextEntry(reading);
        if (!entry) {
            ended = true;
            continue;
        }
        window.push_back(std::move(*entry));
        if (window.back().kind == BatchLineKind::kProfile) {
            pool.submit(window.back().job);
        }
    }
}

}  // namespace

std::size_t runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                     std::string_view sourceName, RecordFormat format,
                     const SurveyedDesign* baseline, const Objective* sortBy, unsigned jobs,
                     BatchPart part) {
    RecordSequence records{format, baseline};
    beginRecords(out, records);
    BatchDesignReader lines(*in.rdbuf(), startingNumbers(kDefaultProfile));
    BatchReading reading{lines, part, 0};
    HeldRecords held;
    BatchSaying saying{out, err, records, sourceName, sortBy != nullptr ? &held : nullptr};
    if (jobs <= 1) {
        sayEachInTurn(reading, saying);
    } else {
        sayInTurnFromThreads(reading, saying, jobs);
    }
    if (sortBy != nullptr) {
        writeBestFirst(out, records, held, *sortBy);
    }
    const std::size_t skipped = saying.skipped;
    endRecords(out, records);
    return skipped;
}

}  // namespace habcalc

#include "cli/batch_run.h"

#include <condition_variable>
#include <deque>
#include <istream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "cli/held_records.h"
#include "cli/profile_file.h"
#include "cli/survey_pool.h"
#include "explore/design.h"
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

// A sorted batch's record, its text made by the pool or else here.
void holdEntry(HeldRecords& held, const RecordSequence& records, BatchEntry& entry) {
    if (entry.job.record.empty()) {
        entry.job.record = recordText(records, *entry.job.surveyed, entry.number);
    }
    held.hold(*entry.job.surveyed, entry.job.record);
}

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
        holdEntry(*saying.held, saying.records, entry);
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

// The lines between the thread that reads them and the one that says them: read, not yet said,
// in their order. Neither waits for the other but when the window is empty or full, so a line
// is said as soon as its survey is done, whether or not the next line has come.
struct Window {
    explicit Window(std::size_t mostAhead) : most(mostAhead) {}

    std::mutex mutex;
    std::condition_variable lineCame;  // for the sayer, which waits only on an empty window
    std::condition_variable roomMade;  // for the reader, which waits only on a full one
    std::deque<BatchEntry> entries;    // only pushed at the back and popped at the front, so an
                                       // entry stays where it is while it is in the window
    std::size_t most;
    bool readerWaits = false;
    bool ended = false;    // the reader has come to the end of the text
    bool closing = false;  // the sayer has stopped: read no further
};

// Reads lines into the window, handing each profile to the pool, until the text ends or the
// sayer stops. A full window is waited on until it is half empty: one wake for half a window.
void readAhead(BatchReading& reading, Window& window, SurveyPool& pool) {
    std::unique_lock lock(window.mutex);
    while (true) {
        if (window.entries.size() >= window.most) {
            window.readerWaits = true;
            window.roomMade.wait(lock, [&window] {
                return window.closing || window.entries.size() <= window.most / 2;
            });
            window.readerWaits = false;
        }
        if (window.closing) {
            return;
        }
        // The text may be a pipe or a terminal that holds the next line back for long.
        lock.unlock();
        std::optional<BatchEntry> entry = nextEntry(reading);
        lock.lock();
        if (!entry) {
            window.ended = true;
            window.lineCame.notify_one();
            return;
        }
        window.entries.push_back(std::move(*entry));
        if (window.entries.back().kind == BatchLineKind::kProfile) {
            pool.submit(window.entries.back().job);
        }
        if (window.entries.size() == 1) {
            window.lineCame.notify_one();
        }
    }
}

// The survey to wait for before the front one when the window is full: the last one in its
// first half. Waiting for the middle rather than the front wakes the sayer once for half a
// window of records instead of once for each.
const SurveyJob* middleSurvey(const std::deque<BatchEntry>& entries) {
    for (std::size_t at = entries.size() / 2; at > 0; --at) {
        if (entries[at].kind == BatchLineKind::kProfile) {
            return &entries[at].job;
        }
    }
    return nullptr;
}

// The oldest line not yet said, once it can be said; nothing once the text has ended and every
// line was said.
BatchEntry* nextToSay(Window& window, SurveyPool& pool) {
    BatchEntry* front = nullptr;
    const SurveyJob* middle = nullptr;
    {
        std::unique_lock lock(window.mutex);
        window.lineCame.wait(lock, [&window] { return !window.entries.empty() || window.ended; });
        if (window.entries.empty()) {
            return nullptr;
        }
        front = &window.entries.front();
        if (window.readerWaits) {
            middle = middleSurvey(window.entries);
        }
    }
    if (front->kind == BatchLineKind::kProfile && !pool.isDone(front->job)) {
        if (middle != nullptr) {
            pool.waitFor(*middle);
        }
        pool.waitFor(front->job);
    }
    return front;
}

void dropSaid(Window& window) {
    const std::lock_guard lock(window.mutex);
    window.entries.pop_front();
    if (window.readerWaits && window.entries.size() <= window.most / 2) {
        window.roomMade.notify_one();
    }
}

// Lines read ahead on a thread of their own, surveyed by the pool's threads, and said on this
// one in their order as soon as each survey is done.
void sayInTurnFromThreads(BatchReading& reading, BatchSaying& saying, unsigned jobs) {
    Window window(16 * static_cast<std::size_t>(jobs));
    // After the window, so that it ends first, with no job left running.
    SurveyPool pool(jobs, &saying.records);
    std::thread reader([&reading, &window, &pool] { readAhead(reading, window, pool); });
    // A console that fails stops the batch: the records would go nowhere.
    while (saying.out) {
        BatchEntry* entry = nextToSay(window, pool);
        if (entry == nullptr) {
            break;
        }
        sayEntry(saying, *entry);
        dropSaid(window);
    }
    {
        const std::lock_guard lock(window.mutex);
        window.closing = true;
    }
    window.roomMade.notify_one();
    reader.join();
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
    std::optional<HeldRecords> held;
    if (sortBy != nullptr) {
        held.emplace(*sortBy);
    }
    BatchSaying saying{out, err, records, sourceName, held ? &*held : nullptr};
    if (jobs <= 1) {
        sayEachInTurn(reading, saying);
    } else {
        sayInTurnFromThreads(reading, saying, jobs);
    }
    std::size_t skipped = saying.skipped;
    if (held) {
        skipped += held->writeBestFirst(out, err, records);
    }
    endRecords(out, records);
    return skipped;
}

}  // namespace habcalc

/*
 * Treats the held texts as one long run of bytes, whose front lies in the scratch file and whose
 * remainder lies in rest_. hold appends to the run and putAside moves bytes from rest_ to the
 * file, so inScratch_ plus the size of rest_ stays equal to end_. writeBestFirst orders the
 * records by score and has readText put each text together from the two places.
 */
#include "cli/held_records.h"

#include <algorithm>

#include "explore/design_order.h"

namespace habcalc {
namespace {

// Texts go to the scratch file a megabyte at a time: few writes, little memory.
constexpr std::size_t kPutAsideBytes = std::size_t{1} << 20;

}  // namespace

void HeldRecords::hold(const SurveyedDesign& design, std::string_view text) {
    // Scores and starts are pushed together, so one index serves both. The start is the old end_,
    // taken before the text is added.
    scores_.push_back(objectiveScore(objective_, design.summary));
    starts_.push_back(end_);
    end_ += text.size();
    rest_ += text;
    if (rest_.size() >= kPutAsideBytes && !scratch_.error()) {
        putAside();
    }
}

void HeldRecords::putAside() {
    const std::size_t written = scratch_.append(rest_.data(), rest_.size());
    // An append may write part of the bytes. Just those are counted and erased, so the offsets
    // stay right after a failed write and the rest can still be read from memory.
    inScratch_ += written;
    rest_.erase(0, written);
    if (scratch_.error()) {
        rest_.shrink_to_fit();
    }
}

// The text of record `index`: the part of it in the scratch file, then the part kept here.
bool HeldRecords::readText(std::size_t index, std::string& text, std::ostream& err) {
    const std::uint64_t start = starts_[index];
    const std::uint64_t end = index + 1 < starts_.size() ? starts_[index + 1] : end_;
    text.resize(static_cast<std::size_t>(end - start));
    // The clamp yields the split point within this record. With start 100, end 160 and inScratch_
    // 130, it is 130: 30 bytes come from the file and 30 from the front of rest_. With inScratch_
    // 50 it is 100, and the text comes from offset 50 of rest_.
    const std::uint64_t scratchEnd = std::min(end, std::max(start, inScratch_));
    if (start < scratchEnd) {
        if (const std::error_code failure =
                scratch_.readAt(start, text.data(), static_cast<std::size_t>(scratchEnd - start))) {
            err << "habcalc: could not read back the records held for sorting: "
                << failure.message() << std::endl;
            return false;
        }
    }
    if (scratchEnd < end) {
        const std::size_t from = static_cast<std::size_t>(scratchEnd - inScratch_);
        std::copy_n(rest_.begin() + static_cast<std::ptrdiff_t>(from), end - scratchEnd,
                    text.begin() + static_cast<std::ptrdiff_t>(scratchEnd - start));
    }
    return true;
}

std::size_t HeldRecords::writeBestFirst(std::ostream& out, std::ostream& err,
                                        RecordSequence& records) {
    const std::vector<std::size_t> order = bestFirst(scores_);
    std::string text;
    for (std::size_t written = 0; written < order.size() && out; ++written) {
        if (!readText(order[written], text, err)) {
            // The count includes the record that could not be read. A failing `out` ends the loop
            // instead and gives 0.
            return order.size() - written;
        }
        writeRecordText(out, records, text);
    }
    return 0;
}

}  // namespace habcalc

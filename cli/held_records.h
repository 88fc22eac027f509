#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "explore/design.h"
#include "explore/objective.h"
#include "render/design_record.h"
#include "system/scratch_file.h"

namespace habcalc {

// The records of a sorted batch, held until its last line. Only what ordering them needs stays in
// memory, each record's score and where its text starts (a few dozen bytes a record); the texts
// go to a scratch file, so that a batch of a million lines does not hold a million texts. Where
// no scratch file can be made, or writing it fails, the texts from then on stay in memory.
class HeldRecords {
  public:
    explicit HeldRecords(const Objective& objective) : objective_(objective) {}

    // Holds the record of `design`, whose text `text` is recordText's.
    void hold(const SurveyedDesign& design, std::string_view text);

    // Writes the records held best first (bestFirst) as the sequence's next records, until `out`
    // fails. A text that cannot be read back is named on `err` and ends the writing; returns how
    // many records it left unwritten.
    std::size_t writeBestFirst(std::ostream& out, std::ostream& err, RecordSequence& records);

  private:
    void putAside();
    bool readText(std::size_t index, std::string& text, std::ostream& err);

    Objective objective_;
    std::vector<double> scores_;
    std::vector<std::uint64_t> starts_;  // where each record's text starts among all texts
    std::uint64_t end_ = 0;              // where the last one ends
    ScratchFile scratch_;
    std::uint64_t inScratch_ = 0;  // the texts' first bytes, up to here, are in the scratch file
    std::string rest_;             // the bytes after them: waiting to go there, or kept here
};

}  // namespace habcalc

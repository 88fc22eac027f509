#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "explore/design.h"
#include "render/design_record.h"

namespace habcalc {

// A design to survey on another thread, and its survey once done; in a pool that makes records,
// its record's text too.
struct SurveyJob {
    Design design;
    std::uint64_t line = 0;  // the design's line in its batch, for its record
    std::optional<SurveyedDesign> surveyed;
    std::string record;
    bool done = false;
};

// Threads that survey designs beside the caller, so that a batch uses every core. Jobs are
// taken in the order they are handed in; a job must stay where it is until it is done or the
// pool is gone. The pool's end waits for the jobs being surveyed and drops those not yet begun.
class SurveyPool {
  public:
    // With `records` (may be null) the threads also make each job's record in that sequence's
    // form (recordText), so that the caller only writes it: formatting a record costs about half
    // as much as surveying it, too much to leave to the one thread that writes them in order.
    SurveyPool(unsigned threads, const RecordSequence* records);
    ~SurveyPool();
    SurveyPool(const SurveyPool&) = delete;
    SurveyPool& operator=(const SurveyPool&) = delete;

    void submit(SurveyJob& job);
    bool isDone(const SurveyJob& job);
    // Waits for `job`; one caller at a time.
    void waitFor(const SurveyJob& job);

  private:
    void work();

    std::mutex mutex_;
    // Apart, so that a job handed in wakes one idle thread, and only the job the caller waits
    // for wakes it: a thread woken for nothing costs about as much as formatting a record.
    std::condition_variable jobWaiting_;
    std::condition_variable jobDone_;
    const SurveyJob* awaited_ = nullptr;  // the job the caller waits for, if it waits
    std::deque<SurveyJob*> queue_;
    std::optional<RecordSequence> records_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace habcalc

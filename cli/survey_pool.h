#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "render/design.h"

namespace habcalc {

// A design to survey on another thread, and its survey once done.
struct SurveyJob {
    Design design;
    std::optional<SurveyedDesign> surveyed;
    bool done = false;
};

// Threads that survey designs beside the caller, so that a batch uses every core. Jobs are
// taken in the order they are handed in; a job must stay where it is until it is done or the
// pool is gone. The pool's end waits for the jobs being surveyed and drops those not yet begun.
class SurveyPool {
  public:
    explicit SurveyPool(unsigned threads);
    ~SurveyPool();
    SurveyPool(const SurveyPool&) = delete;
    SurveyPool& operator=(const SurveyPool&) = delete;

    void submit(SurveyJob& job);
    bool isDone(const SurveyJob& job);
    void waitFor(const SurveyJob& job);

  private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<SurveyJob*> queue_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace habcalc

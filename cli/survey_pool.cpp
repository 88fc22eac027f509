#include "cli/survey_pool.h"

namespace habcalc {

SurveyPool::SurveyPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

SurveyPool::~SurveyPool() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void SurveyPool::submit(SurveyJob& job) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(&job);
    }
    changed_.notify_all();
}

bool SurveyPool::isDone(const SurveyJob& job) {
    const std::lock_guard lock(mutex_);
    return job.done;
}

void SurveyPool::waitFor(const SurveyJob& job) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&job] { return job.done; });
}

void SurveyPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (closing_) {
            return;
        }
        SurveyJob& job = *queue_.front();
        queue_.pop_front();
        lock.unlock();
        SurveyedDesign surveyed = surveyDesign(job.design);
        lock.lock();
        job.surveyed = std::move(surveyed);
        job.done = true;
        changed_.notify_all();
    }
}

}  // namespace habcalc

/*
 * Hands surveys from a caller to a set of worker threads and back. submit queues a pointer, a
 * worker takes the job, surveys it and marks it done, and isDone or waitFor tells the caller. One
 * mutex guards the queue, the closing flag, the awaited job and the results put into a job.
 */
#include "cli/survey_pool.h"

namespace habcalc {

SurveyPool::SurveyPool(unsigned threads, const RecordSequence* records) {
    if (records != nullptr) {
        records_ = *records;
    }
    for (unsigned i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

SurveyPool::~SurveyPool() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    jobWaiting_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void SurveyPool::submit(SurveyJob& job) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(&job);
    }
    jobWaiting_.notify_one();
}

bool SurveyPool::isDone(const SurveyJob& job) {
    const std::lock_guard lock(mutex_);
    return job.done;
}

void SurveyPool::waitFor(const SurveyJob& job) {
    std::unique_lock lock(mutex_);
    awaited_ = &job;
    jobDone_.wait(lock, [&job] { return job.done; });
    awaited_ = nullptr;
}

void SurveyPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        jobWaiting_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (closing_) {
            return;
        }
        SurveyJob& job = *queue_.front();
        queue_.pop_front();
        // The survey runs unlocked so that workers overlap; it reads job.design, which the caller
        // must leave alone until the job is done.
        lock.unlock();
        SurveyedDesign surveyed = surveyDesign(job.design);
        std::string record = records_ ? recordText(*records_, surveyed, job.line) : std::string();
        lock.lock();
        job.surveyed = std::move(surveyed);
        job.record = std::move(record);
        // Set after the results and under the same lock, so whoever sees it true finds them in
        // place.
        job.done = true;
        if (&job == awaited_) {
            jobDone_.notify_one();
        }
    }
}

}  // namespace habcalc

#include "cli/thread_runner.h"

namespace habcalc {
namespace {

// Whether this thread is running a task: a run it starts then runs in turn, on this thread,
// rather than waiting for threads that may all be waiting too.
thread_local bool inTask = false;

void runHere(std::size_t count, Task task, void* work) {
    for (std::size_t index = 0; index < count; ++index) {
        task(work, index);
    }
}

}  // namespace

ThreadRunner::ThreadRunner(unsigned jobs) {
    for (unsigned i = 1; i < jobs; ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

ThreadRunner::~ThreadRunner() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    tasksWaiting_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

TaskRunner ThreadRunner::runner() {
    return {runAll, this, threads_.size() + 1};
}

void ThreadRunner::runAll(void* state, std::size_t count, Task task, void* work) {
    auto& self = *static_cast<ThreadRunner*>(state);
    if (inTask || self.threads_.empty() || count <= 1) {
        runHere(count, task, work);
        return;
    }
    const std::lock_guard oneRun(self.runs_);
    {
        const std::lock_guard lock(self.mutex_);
        self.run_ = {count, task, work, 0, 0};
    }
    self.tasksWaiting_.notify_all();
    self.takeTasks();
    std::unique_lock lock(self.mutex_);
    self.runDone_.wait(lock, [&self] { return self.run_.returned == self.run_.count; });
    self.run_ = {};
}

// Takes the run's tasks one at a time until none is left to hand out.
void ThreadRunner::takeTasks() {
    std::unique_lock lock(mutex_);
    while (run_.next < run_.count) {
        const std::size_t index = run_.next++;
        const Task task = run_.task;
        void* const work = run_.work;
        lock.unlock();
        inTask = true;
        task(work, index);
        inTask = false;
        lock.lock();
        if (++run_.returned == run_.count) {
            runDone_.notify_one();
        }
    }
}

void ThreadRunner::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        tasksWaiting_.wait(lock, [this] { return closing_ || run_.next < run_.count; });
        if (closing_) {
            return;
        }
        lock.unlock();
        takeTasks();
        lock.lock();
    }
}

}  // namespace habcalc

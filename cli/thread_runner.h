#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "explore/task_runner.h"

namespace habcalc {

// Threads that run a computation's tasks (explore/task_runner.h) beside the calling thread, so
// that the sensitivity, a sweep or a search uses every core. The threads wait between runs; one
// run at a time, and a task that runs tasks of its own runs them on its thread.
class ThreadRunner {
  public:
    // `jobs` tasks at once (at least 1): the caller's thread and jobs - 1 others.
    explicit ThreadRunner(unsigned jobs);
    ~ThreadRunner();
    ThreadRunner(const ThreadRunner&) = delete;
    ThreadRunner& operator=(const ThreadRunner&) = delete;

    // The runner, valid while this lives.
    TaskRunner runner();

  private:
    static void runAll(void* state, std::size_t count, Task task, void* work);
    void takeTasks();
    void work();

    // The run under way: its tasks, the next to hand out and how many have returned.
    struct Run {
        std::size_t count = 0;
        Task task = nullptr;
        void* work = nullptr;
        std::size_t next = 0;
        std::size_t returned = 0;
    };

    std::mutex runs_;  // held by the caller of a run for all of it
    std::mutex mutex_;
    std::condition_variable tasksWaiting_;
    std::condition_variable runDone_;
    Run run_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace habcalc

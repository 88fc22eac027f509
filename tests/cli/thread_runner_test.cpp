/*
 * Runs tasks on a ThreadRunner through its runner() and checks that each index is called exactly
 * once, also when a task starts a run on the same runner, and that the results equal those of
 * inTurn(). Tasks write to the slot of their own index or to an atomic, so the tests need no lock.
 */
#include "cli/thread_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace habcalc {
namespace {

// Every index once, whatever the number of threads, and a task may run tasks of its own.
TEST(ThreadRunner, RunsEveryTaskOnceAndNestedRunsToo) {
    for (const unsigned jobs : {1U, 2U, 5U}) {
        ThreadRunner threads(jobs);
        const TaskRunner runner = threads.runner();
        EXPECT_EQ(runner.width, jobs);
        for (int run = 0; run < 20; ++run) {
            // 37 tasks divide evenly among neither 2 nor 5 jobs, so the shares cannot all be
            // equal.
            std::vector<std::atomic<int>> calls(37);
            std::atomic<int> inner{0};
            runTasks(runner, calls.size(), [&](std::size_t i) {
                ++calls[i];
                runTasks(runner, 3, [&inner](std::size_t) { ++inner; });
            });
            for (const std::atomic<int>& count : calls) {
                EXPECT_EQ(count, 1) << jobs << " jobs";
            }
            EXPECT_EQ(inner, 3 * 37);
        }
    }
}

TEST(ThreadRunner, GivesWhatRunningInTurnGives) {
    std::vector<std::uint64_t> inTurnResults(100);
    const auto fill = [](std::vector<std::uint64_t>& results) {
        return [&results](std::size_t i) {
            std::uint64_t x = i + 1;
            for (int k = 0; k < 1000; ++k) {
                // Unsigned arithmetic wraps modulo 2^64, so each result depends on i alone and not
                // on the thread.
                x = x * 6364136223846793005ULL + 1442695040888963407ULL;
            }
            results[i] = x;
        };
    };
    runTasks(inTurn(), inTurnResults.size(), fill(inTurnResults));
    ThreadRunner threads(3);
    std::vector<std::uint64_t> threadResults(100);
    runTasks(threads.runner(), threadResults.size(), fill(threadResults));
    EXPECT_EQ(threadResults, inTurnResults);
    // With a count of zero the task must not be called at all.
    runTasks(threads.runner(), 0, [](std::size_t) { ADD_FAILURE(); });
}

}  // namespace
}  // namespace habcalc

#pragma once

#include <cstddef>

namespace habcalc {

// How a computation of this library runs many independent pieces of work (the surveys of a
// sensitivity's dimensions, the parts of a sweep, the designs of a search), as the caller
// provides: the command line's threads (cli/thread_runner.h), or the calling thread alone
// (inTurn) where there are none, as on the page. A computation gives the same results with every
// runner and any number of threads: each piece writes only its own results, and they are put
// together in the order of the pieces.

// One piece of a run: `index` 0..count-1, with what the run's pieces share in `work`.
using Task = void (*)(void* work, std::size_t index);

struct TaskRunner {
    // Calls task(work, i) once for each i in 0..count-1, in any order and on any threads, and
    // returns when every call has returned. A task may itself run tasks with the same runner.
    void (*runAll)(void* state, std::size_t count, Task task, void* work);
    void* state;        // the runner's own, handed to runAll
    std::size_t width;  // how many tasks it runs at once (1 or more), so that a computation can
                        // cut its work into as many pieces
};

// Every task on the calling thread, one after the other in index order.
TaskRunner inTurn();

// Calls each(i) for every i in 0..count-1 with `runner`.
template <typename Each>
void runTasks(const TaskRunner& runner, std::size_t count, const Each& each) {
    const Task task = [](void* work, std::size_t index) {
        (*static_cast<const Each*>(work))(index);
    };
    runner.runAll(runner.state, count, task, const_cast<Each*>(&each));
}

}  // namespace habcalc

/*
 * Provides the runner for callers without threads: a plain loop that needs no state.
 */
#include "explore/task_runner.h"

namespace habcalc {
namespace {

void runInTurn(void*, std::size_t count, Task task, void* work) {
    for (std::size_t index = 0; index < count; ++index) {
        task(work, index);
    }
}

}  // namespace

TaskRunner inTurn() {
    return {runInTurn, nullptr, 1};
}

}  // namespace habcalc

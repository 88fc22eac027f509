#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <vector>

#include "explore/task_runner.h"

namespace habcalc {

// A runner that claims `width` tasks at once and runs its tasks in a drawn order, for the tests
// that hold a computation's results to be the same whatever runs it.
inline TaskRunner shuffledRunner(std::size_t width) {
    const auto runAll = [](void*, std::size_t count, Task task, void* work) {
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::mt19937 engine(static_cast<std::uint32_t>(count));
        std::shuffle(order.begin(), order.end(), engine);
        for (const std::size_t index : order) {
            task(work, index);
        }
    };
    return {runAll, nullptr, width};
}

}  // namespace habcalc

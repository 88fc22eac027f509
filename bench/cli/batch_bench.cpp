#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>

#include "cli/batch_run.h"

namespace habcalc {
namespace {

// Profiles as a designer tries them: any bounds on the scale (some immune), amounts from off to
// a few units.
std::string designLines(int count) {
    std::mt19937 engine(7);
    const auto below = [&engine](std::uint32_t limit) {
        return static_cast<int>(engine() % limit);
    };
    std::string lines;
    for (int i = 0; i < count; ++i) {
        for (int bound = 0; bound < 6; ++bound) {
            lines += std::to_string(below(20) == 0 ? -1 : below(101)) + ' ';
        }
        for (int amount = 0; amount < 3; ++amount) {
            lines += std::to_string(below(12) - 1) + ' ';
        }
        lines += '\n';
    }
    return lines;
}

void BM_Batch(benchmark::State& state) {
    const int profiles = static_cast<int>(state.range(0));
    const std::string text = designLines(profiles);
    for (auto _ : state) {
        std::istringstream in(text);
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(runBatch(in, out, err, "bench"));
    }
    state.SetItemsProcessed(state.iterations() * profiles);
}
BENCHMARK(BM_Batch)->Arg(1000)->Unit(benchmark::kMillisecond);

// A large batch on 1 and on 2 threads; real time, since the point is the cores working together.
void BM_BatchJobs(benchmark::State& state) {
    const int profiles = static_cast<int>(state.range(0));
    const auto jobs = static_cast<unsigned>(state.range(1));
    const std::string text = designLines(profiles);
    for (auto _ : state) {
        std::istringstream in(text);
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(
            runBatch(in, out, err, "bench", RecordFormat::kCsv, nullptr, nullptr, jobs));
    }
    state.SetItemsProcessed(state.iterations() * profiles);
}
BENCHMARK(BM_BatchJobs)
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace habcalc

#include <benchmark/benchmark.h>

#include "cli/thread_runner.h"
#include "explore/design_sweep.h"
#include "explore/sensitivity.h"

namespace habcalc {
namespace {

struct NamedDesign {
    const char* name;
    InputNumbers numbers;
};

// The widest design (designs/widest.txt), where every survey has the most classes to score; the
// shipped sample; and the design of the walk-through (designs/narrow-temp.txt).
const NamedDesign kDesigns[] = {
    {"widest", {0, 100, 0, 100, 0, 100, 0, 0, 0}},
    {"sample", {15, 85, -1, -1, 10, 90, 5, 0, 0}},
    {"narrow_temp", {20, 80, 35, 65, 15, 85, -1, -1, -1}},
};

const NamedDesign& designOf(const benchmark::State& state) {
    return kDesigns[static_cast<std::size_t>(state.range(0))];
}

// One design surveyed and summarized: what a single run computes.
void BM_SurveyDesign(benchmark::State& state) {
    const NamedDesign& design = designOf(state);
    state.SetLabel(design.name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(surveyDesign({"", design.numbers}));
    }
}
BENCHMARK(BM_SurveyDesign)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The design and its 42 changes (those that change it surveyed), as --sensitivity computes them,
// on the calling thread.
void BM_Sensitivity(benchmark::State& state) {
    const NamedDesign& design = designOf(state);
    state.SetLabel(design.name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(surveySensitivity(surveyDesign({"", design.numbers}),
                                                   raising(SummaryFigure::kHabitableShare)));
    }
}
BENCHMARK(BM_Sensitivity)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A sweep of 101 values: the second Grav bound from 0 to 100, on the calling thread.
void BM_Sweep101(benchmark::State& state) {
    const NamedDesign& design = designOf(state);
    state.SetLabel(design.name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(surveySweep({"", design.numbers}, {1, 0, 100, 1}));
    }
}
BENCHMARK(BM_Sweep101)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same on two threads, as the command line runs them on a 2-core machine (wall time: the
// threads' time is not the caller's).
void BM_SensitivityTwoJobs(benchmark::State& state) {
    const NamedDesign& design = designOf(state);
    state.SetLabel(design.name);
    ThreadRunner threads(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(surveySensitivity(surveyDesign({"", design.numbers}),
                                                   raising(SummaryFigure::kHabitableShare),
                                                   threads.runner()));
    }
}
BENCHMARK(BM_SensitivityTwoJobs)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sweep101TwoJobs(benchmark::State& state) {
    const NamedDesign& design = designOf(state);
    state.SetLabel(design.name);
    ThreadRunner threads(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            surveySweep({"", design.numbers}, {1, 0, 100, 1}, threads.runner()));
    }
}
BENCHMARK(BM_Sweep101TwoJobs)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace habcalc

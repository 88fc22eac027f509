/*
 * Times the preparation of a search space and the searches run over it. One space, built from the
 * default cost model, is shared by the search benchmarks, and the first benchmark argument is an
 * index that picks both the objective and its label. Each search leaves its counts in the
 * benchmark's counters, so the time can be read beside the work done.
 */
#include <benchmark/benchmark.h>

#include "explore/search/proved_search.h"

namespace habcalc {
namespace {

// The widest space the shipped costs allow: every number free (bounds -1..100, amounts -1..100),
// about 1.5 x 10^17 designs.
const SearchSpace& widestSpace() {
    // A local static is built on the first call only; later calls return the same object, which
    // nothing here changes.
    static const SearchSpace kSpace = prepareSearchSpace(defaultCostModel());
    return kSpace;
}

const ExactFigure kObjectives[] = {
    {ExactFigureKind::kHabitableShare, 0},
    {ExactFigureKind::kAverage, 0},
    {ExactFigureKind::kDecileAverage, 4},
};

// Parallel to the objectives above and picked by the same index, so both lists must keep one
// order.
const char* const kObjectiveNames[] = {"habitable", "average", "tenth_5"};

void report(benchmark::State& state, const SearchCounts& counts) {
    state.counters["families"] = static_cast<double>(counts.familiesBounded);
    state.counters["designs_scored"] = static_cast<double>(counts.designsScored);
    state.counters["space"] = static_cast<double>(widestSpace().designCount);
}

void BM_PrepareSearchSpace(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(prepareSearchSpace(defaultCostModel()));
    }
}
BENCHMARK(BM_PrepareSearchSpace)->Unit(benchmark::kMillisecond);

// The proved best design for a budget (in points), the space prepared beforehand.
void BM_SearchBest(benchmark::State& state) {
    // The first argument is the objective's index, the second the budget in whole points, scaled
    // here to the unit of Cost.
    const auto objective = static_cast<std::size_t>(state.range(0));
    const Cost budget = state.range(1) * kHundredthsPerPoint;
    state.SetLabel(kObjectiveNames[objective]);
    SearchResult result;
    for (auto _ : state) {
        result = searchBest(widestSpace(), kObjectives[objective], budget);
    }
    // Each iteration overwrites the result, so the counters describe the last search, not a sum.
    report(state, result.counts);
}
BENCHMARK(BM_SearchBest)
    ->ArgsProduct({{0, 1, 2}, {25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300}})
    ->Unit(benchmark::kMillisecond);

// Every design best for some budget from 0 to 300 points.
void BM_SearchFrontier(benchmark::State& state) {
    const auto objective = static_cast<std::size_t>(state.range(0));
    state.SetLabel(kObjectiveNames[objective]);
    StaircaseResult result;
    for (auto _ : state) {
        result =
            searchFrontier(widestSpace(), kObjectives[objective], 0, 300 * kHundredthsPerPoint);
    }
    report(state, result.counts);
    state.counters["points"] = static_cast<double>(result.designs.size());
}
// Exactly one pass per objective, instead of repeating until a minimum time is reached.
BENCHMARK(BM_SearchFrontier)->DenseRange(0, 2)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace habcalc

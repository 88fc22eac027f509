#include <benchmark/benchmark.h>

#include "survey/survey.h"

namespace habcalc {
namespace {

struct NamedProfile {
    const char* name;
    HabitatProfile profile;
};

// The defaults; the widest profile (every planet in range, the most factor steps); a typical
// profile; and one with terraforming off and odd widths, whose two half-widths differ.
const NamedProfile kProfiles[] = {
    {"defaults", kDefaultProfile},
    {"widest", {{{{0, 100}, {0, 100}, {0, 100}}}, {0, 0, 0}}},
    {"typical", {{{{15, 85}, {-1, -1}, {10, 90}}}, {5, 0, 0}}},
    {"odd_untouched", {{{{10, 71}, {33, 54}, {0, 99}}}, {-1, -1, -1}}},
};

void BM_Survey(benchmark::State& state, HabHistogram (*survey)(const HabitatProfile&)) {
    const NamedProfile& named = kProfiles[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(named.name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(survey(named.profile));
    }
}
BENCHMARK_CAPTURE(BM_Survey, one_by_one, surveyOneByOne)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Survey, by_classes, surveyHistogram)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace habcalc

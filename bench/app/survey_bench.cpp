#include <benchmark/benchmark.h>

#include "survey.h"

namespace habcalc {
namespace {

struct NamedProfile {
    const char* name;
    HabitatProfile profile;
};

// The defaults; the widest profile (every planet in range, the most factor steps); a typical
// profile; and one with terraforming off and odd widths, whose two half-widths differ.
const NamedProfile kProfiles[] = {
    {"defaults", defaultProfile},
    {"widest", {{{{0, 100}, {0, 100}, {0, 100}}}, {0, 0, 0}}},
    {"typical", {{{{15, 85}, {-1, -1}, {10, 90}}}, {5, 0, 0}}},
    {"odd_untouched", {{{{10, 71}, {33, 54}, {0, 99}}}, {-1, -1, -1}}},
};

void BM_SurveyOneByOne(benchmark::State& state) {
    const HabitatProfile& profile = kProfiles[state.range(0)].profile;
    state.SetLabel(kProfiles[state.range(0)].name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(surveyOneByOne(profile));
    }
}
BENCHMARK(BM_SurveyOneByOne)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_SurveyHistogram(benchmark::State& state) {
    const HabitatProfile& profile = kProfiles[state.range(0)].profile;
    state.SetLabel(kProfiles[state.range(0)].name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(surveyHistogram(profile));
    }
}
BENCHMARK(BM_SurveyHistogram)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace habcalc

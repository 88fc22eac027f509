#include <benchmark/benchmark.h>

#include "model/planet_value.h"

namespace habcalc {
namespace {

// One call per planet of a 99 x 99 x 99 sweep, so every branch is taken in realistic proportion.
void BM_PlanetValue(benchmark::State& state) {
    const HabitatProfile profile{{{{0, 100}, {30, 71}, {10, 90}}}, {0, -1, 5}};
    std::int16_t grav = 1, temp = 1, rad = 1;
    for (auto _ : state) {
        const PlanetSample sample = untouchedPlanet({grav, temp, rad});
        benchmark::DoNotOptimize(profileValue(profile, sample));
        if (++grav > 99) {
            grav = 1;
            if (++temp > 99) {
                temp = 1;
                rad = static_cast<std::int16_t>(rad % 99 + 1);
            }
        }
    }
}
BENCHMARK(BM_PlanetValue);

void BM_ReduceFactor(benchmark::State& state) {
    std::int32_t factor = 10000;
    for (auto _ : state) {
        factor = reduceFactor(factor, 18, 25);
        if (factor < 1250) {
            factor = 10000;
        }
        benchmark::DoNotOptimize(factor);
    }
}
BENCHMARK(BM_ReduceFactor);

}  // namespace
}  // namespace habcalc

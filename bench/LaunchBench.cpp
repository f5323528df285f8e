#include "playtest/Driver.h"

#include <benchmark/benchmark.h>

namespace dusk {
namespace {

/// From nothing to the home screen's first drawn frame, on a new profile.
void BM_Launch(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver;
        driver.Start();
        driver.UntilWindow("MainUI");
        benchmark::DoNotOptimize(driver.Shoot());
    }
}
BENCHMARK(BM_Launch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dusk

#include <benchmark/benchmark.h>

#include <iostream>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "playtest/Driver.h"
#include "playtest/Tour.h"

namespace dusk {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The quickest of a few pictures, since a busy machine only ever adds time.
Milliseconds QuickestShot(Driver& driver) {
    driver.Shoot();
    Milliseconds quickest = Milliseconds::max();
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        driver.Shoot();
        quickest = std::min<Milliseconds>(quickest, std::chrono::steady_clock::now() - start);
    }
    return quickest;
}

void BuildLayers(int count) {
    Node::Create("Camera")->AddComponent<Camera>();
    const SpritePtr veil = Sprite::FromTexture(Texture::FromBitmap(Bitmap::Filled(1920, 1080, {1, 1, 1, 0.1f})));
    for (int i = 0; i < count; ++i) Node::Create("Layer")->AddComponent<SpriteRenderer>()->SetSprite(veil);
}

/// Draws and reads back so many blended layers at 1920 x 1080: the yardstick for what a screen may cost.
void BM_FullScreenLayers(benchmark::State& state) {
    Driver driver;
    driver.StartEngine();
    BuildLayers(static_cast<int>(state.range(0)));
    driver.Shoot();
    for ([[maybe_unused]] auto round : state) driver.Shoot();
}
BENCHMARK(BM_FullScreenLayers)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// Every picture of the tour at 1920 x 1080, held against twelve layers timed the same way. Each screen's share of
/// the yardstick is printed; the counters give the worst.
void BM_ScreenRaster(benchmark::State& state) {
    Log::SetPrintLevel(Log::Level::Fault);
    Milliseconds yardstick{0};
    {
        Driver driver;
        driver.StartEngine();
        BuildLayers(12);
        yardstick = QuickestShot(driver);
    }
    for ([[maybe_unused]] auto round : state) {
        Milliseconds worst{0};
        std::string worstName;
        const auto time = [&](Tour& tour, std::string_view name) {
            const Milliseconds shot = QuickestShot(tour);
            std::cout << fmt::format("{:32} {:6.1f} ms  {:4.0f} %\n", name, shot.count(), 100 * shot / yardstick);
            if (shot > worst) worst = shot, worstName = name;
        };
        if (!Tour::Run({}, time, "", std::cout)) state.SkipWithError("a stop of the tour failed");
        state.counters["worst ms"] = worst.count();
        state.counters["12 layers ms"] = yardstick.count();
        state.counters["worst share %"] = 100 * worst / yardstick;
        state.SetLabel(worstName);
    }
}
BENCHMARK(BM_ScreenRaster)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dusk

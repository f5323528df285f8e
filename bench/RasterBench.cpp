#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "playtest/Driver.h"

namespace dusk {
namespace {

/// Draws and reads back so many blended layers at 1920 x 1080: the yardstick for what a screen may cost.
void BM_FullScreenLayers(benchmark::State& state) {
    Driver driver;
    driver.StartEngine();
    Node::Create("Camera")->AddComponent<Camera>();
    const SpritePtr veil = Sprite::FromTexture(Texture::FromBitmap(Bitmap::Filled(1920, 1080, {1, 1, 1, 0.1f})));
    for (int i = 0; i < state.range(0); ++i) Node::Create("Layer")->AddComponent<SpriteRenderer>()->SetSprite(veil);
    driver.Shoot();
    for ([[maybe_unused]] auto round : state) driver.Shoot();
}
BENCHMARK(BM_FullScreenLayers)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace dusk

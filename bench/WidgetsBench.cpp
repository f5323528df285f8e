/*
 * Measures what a frame costs on a canvas crowded with images and texts, apart from any game
 * screen. The engine is started without the game, BuildWidgets fills the scene, and the loop then
 * steps it either with its draw batches recorded or without.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "playtest/Driver.h"

namespace dusk {
namespace {

/// 1,000 plates and their 1,000 labels; every tenth plate pulses.
void BuildWidgets() {
    const Ref<Node> canvas = Node::Create("Canvas")->AddComponent<Canvas>()->GetNode();
    const SpritePtr sprite = Sprite::FromTexture(Texture::Solid({0, 0, 0, 0.5f}));
    for (int i = 0; i < 1000; ++i) {
        const Ref<Node> plate = Node::Create("Plate", canvas);
        plate->SetSize({70, 22});
        // A grid of 25 columns and 40 rows around the centre: plate 0 lies at (-912, -520) and
        // plate 999 at (912, 494). The steps of 76 and 26 leave gaps of 6 and 4 between plates.
        plate->SetLocalPosition(Vec2(i % 25 - 12, i / 25 - 20) * Vec2(76, 26));
        plate->AddComponent<Image>()->SetSprite(sprite);
        if (i % 10 == 0) plate->ScaleTo(0.8f, 0.5f).SetLoops(-1, LoopType::Yoyo);

        const Ref<Text> label = Node::Create("Label", plate)->AddComponent<Text>();
        label->SetFontSize(14);
        label->SetText(fmt::format("伤害{}", i));
    }
}

/// All of a frame but rasterising.
void BM_WidgetFrame(benchmark::State& state) {
    Driver driver;
    driver.StartEngine();
    BuildWidgets();
    state.counters["draw calls"] = static_cast<double>(driver.GetApplication().StepAndRecord().batches.size());
    for ([[maybe_unused]] auto round : state) driver.GetApplication().StepAndRecord();
}
BENCHMARK(BM_WidgetFrame)->Unit(benchmark::kMillisecond);

// The same scene stepped but not recorded; the difference from BM_WidgetFrame is the price of
// preparing the drawing.
void BM_WidgetFrameUndrawn(benchmark::State& state) {
    Driver driver;
    driver.StartEngine();
    BuildWidgets();
    for ([[maybe_unused]] auto round : state) driver.Step();
}
BENCHMARK(BM_WidgetFrameUndrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dusk

#include "engine/input/Input.h"

#include "engine/ui/CanvasGroup.h"
#include "support/engine/WidgetTest.h"

namespace dusk {
namespace {

struct Ear : Component, IPointerHandler {
    Ear(std::string& heard, std::string name) : heard(heard), name(std::move(name)) {}
    void Hear(std::string_view notice) { heard += fmt::format("{}.{} ", name, notice); }
    void OnPointerExit(const PointerEvent&) override { Hear("exit"); }
    void OnPointerDown(const PointerEvent&) override { Hear("down"); }
    void OnPointerUp(const PointerEvent&) override { Hear("up"); }
    void OnPointerClick(const PointerEvent&) override { Hear("click"); }

    std::string& heard;
    std::string name;
};

struct DragEar : Ear, IDragHandler {
    using Ear::Ear;
    void OnBeginDrag(const PointerEvent&) override { Hear("begin"); }
    void OnDrag(const PointerEvent& event) override { Hear(fmt::format("drag{}", event.delta.x)); }
    void OnEndDrag(const PointerEvent&) override { Hear("end"); }
};

class Pointer : public WidgetTest {
protected:
    Pointer() {
        Build("<Node name='List'><CanvasGroup name='Card'><Image name='Art' size='200'/></CanvasGroup></Node>");
    }
    std::string Heard() { return std::exchange(mHeard, {}); }

    std::string mHeard;
};

TEST_F(Pointer, ATapReachesEveryHandlerOfTheNearestNodeInOrder) {
    N("List")->AddComponent<Ear>(mHeard, "list");
    N("Card")->AddComponent<Ear>(mHeard, "a");
    N("Card")->AddComponent<Ear>(mHeard, "b");
    Tap({0, 0});
    EXPECT_EQ(Heard(), "a.down b.down a.up b.up a.click b.click a.exit b.exit list.exit ");
}

TEST_F(Pointer, TheReleaseGoesToWhoeverGotThePress) {
    N("Card")->AddComponent<Ear>(mHeard, "a");
    Press({0, 0});
    Release({500, 0});
    EXPECT_EQ(Heard(), "a.down a.exit a.up ");

    Press({0, 0});
    Get<CanvasGroup>("Card")->blocksRaycasts = false;
    Release({0, 0});
    EXPECT_EQ(Heard(), "a.down a.exit a.up ");
}

TEST_F(Pointer, ADragCountsEveryPixelAndTakesThePressFromAnotherNode) {
    N("List")->AddComponent<DragEar>(mHeard, "list");
    N("Card")->AddComponent<Ear>(mHeard, "card");
    Press({0, 0});
    for (const float x : {6.f, 12.f, 15.f}) Move({x, 0});
    Release({15, 0});
    EXPECT_EQ(Heard(), "card.down list.begin card.up list.drag12 list.drag3 list.end card.exit list.exit ");
}

TEST_F(Pointer, ANodeMayBeDestroyedInMidDrag) {
    N("Card")->AddComponent<DragEar>(mHeard, "card");
    Press({0, 0});
    Move({20, 0});
    N("Card")->DestroyNow();
    Move({40, 0});
    Release({40, 0});
    EXPECT_EQ(Heard(), "card.down card.begin card.drag20 ");
}

TEST_F(Pointer, StateAndTouchPhasesLastOneFrame) {
    const Input& input = Service<Input>();
    Press({0, 0});
    EXPECT_TRUE(input.WasPressed() && input.IsHeld());
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Began);
    Frames();
    EXPECT_FALSE(input.WasPressed());
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Stationary);
    Move({5, 0});
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Moved);
    Release({5, 0});
    EXPECT_TRUE(input.WasReleased() && !input.IsHeld());
    Frames();
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace dusk

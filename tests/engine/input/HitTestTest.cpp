#include "engine/input/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/engine/WidgetTest.h"

namespace dusk {
namespace {

using HitTesting = WidgetTest;

TEST_F(HitTesting, FindsWhatIsDrawnOnTop) {
    const struct {
        const char* over;
        const char* expected;
    } cases[] = {
        {"<Image name='Over' size='100'/>", "Over"},
        {"<Image name='Over' size='100' color='#00000000'/>", "Over"},
        {"<Image name='Over' size='100' raycast='false'/>", "Under"},
        {"<Image name='Over' size='100' active='false'/>", "Under"},
        {"<Image name='Over' size='100' scale='0'/>", "Under"},
        {"<Image name='Over' size='400,10' pos='0,100'/>", "Under"},
        {"<Image name='Over' size='400,10' pos='0,100' rot='90'/>", "Over"},
        {"<Text name='Over' size='100'/>", "Under"},
        {"<Button name='Over' size='100'/>", "Over"},
        {"<Button name='Over' size='100'><Image raycast='false'/></Button>", "Under"},
        {"<CanvasGroup name='G' alpha='0'><Image name='Over' size='100'/></CanvasGroup>", "Over"},
        {"<CanvasGroup name='G' blocksRaycasts='false'><Image name='Over' size='100'/></CanvasGroup>", "Under"},
        {"<Mask name='M' size='20' pos='40,0'><Image name='Over' size='200'/></Mask>", "Under"},
        {"<Canvas name='C' order='-1'><Image name='Over' size='100'/></Canvas>", "Under"},
        {"<Canvas name='C' enabled='false'><Image name='Over' size='100'/></Canvas>", "Under"},
        {"<Canvas name='C' order='1'><Image name='Over' size='100'/></Canvas><Image name='Last' size='100'/>", "Over"},
    };
    for (const auto& [over, expected] : cases) {
        Build(std::string("<Image name='Under' anchor='stretch'/>") + over);
        EXPECT_EQ(NameAt({0, 0}), expected) << over;
        mRoot->DestroyNow();
    }
}

TEST_F(HitTesting, WindowsComeBeforeCollidersAndOverlaysBeforeWindows) {
    Build(R"(<Camera name='World' pos='10,0'/><Camera name='UI' overlay='true' pos='0,50'/>
        <Node name='Far' pos='10,0' z='1'><BoxCollider2D size='8'/></Node>
        <Node name='Near' pos='13,0'><BoxCollider2D size='1'/></Node>
        <Canvas name='Cover' order='100'><Image name='Curtain' size='50'/></Canvas>
        <Canvas name='Window' camera='UI' order='600'><Image name='Panel' size='200'/></Canvas>)",
          "Node");
    EXPECT_EQ(NameAt({0, 0}), "Curtain");
    EXPECT_EQ(NameAt({80, 0}), "Panel");
    EXPECT_EQ(NameAt({300, 0}), "Near");
    EXPECT_EQ(NameAt({500, 0}), "");
    EXPECT_EQ(HitTestWidgets(OnScreen({0, 0}), *N("Window")).node, N("Panel"));
    EXPECT_FALSE(HitTestWidgets(OnScreen({300, 0}), *N("Window")));
    EXPECT_EQ(HitTest(ScreenCenterOf(*N("Near"))).node, N("Near"));

    Get<BoxCollider2D>("Near")->SetEnabled(false);
    EXPECT_EQ(NameAt({300, 0}), "Far");
}

TEST_F(HitTesting, ACanvasFollowsTheScreenAndKeepsItsHeight) {
    Build("<Image name='Corner' anchor='top-right' pivot='top-right' size='100'/>");
    mPlatform.Resize(1600, 720);
    Frames();
    EXPECT_NEAR(mRoot->Size().x, 2400, 0.01);
    EXPECT_NEAR(mRoot->Size().y, 1080, 0.01);
    EXPECT_NEAR(N("Corner")->Position().x, 12, 0.001);
    EXPECT_EQ(NameAt({1150, 500}), "Corner");
}

TEST_F(HitTesting, ACanvasPutInsideAnotherGetsItsOwnSizeBack) {
    Build("");
    const Ref<Node> card = Template::Parse({"card", "<Canvas name='Card' size='300,400' order='5'/>"})->Instantiate();
    card->SetParent(mRoot);
    EXPECT_EQ(card->Size(), Vec2(300, 400));
    EXPECT_EQ(card->Scale(), Vec2(1));
}

TEST_F(HitTesting, ATriggerHearsOfEachArrivalOnce) {
    struct Counter : Component, ITriggerHandler {
        void OnTriggerEnter2D(BoxCollider2D&) override { ++count; }
        int count = 0;
    };
    Build(R"(<Node name='Zone'><BoxCollider2D size='2' trigger='true'/></Node>
        <Node name='Walker' pos='5,0'><BoxCollider2D size='1'/></Node>)",
          "Node");
    const Ref<Counter> counter = N("Zone")->AddComponent<Counter>();
    for (const float x : {5.f, 1.f, 0.f, 5.f, 1.f}) {
        N("Walker")->SetLocalX(x);
        Frames(2);
    }
    EXPECT_EQ(counter->count, 2);
}

}  // namespace
}  // namespace dusk

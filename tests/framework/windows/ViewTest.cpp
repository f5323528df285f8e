/*
 * Checks how views find their parts and when they refill, how nodes are looked up by name, and how
 * the scene fader runs its callbacks. Each test builds a small node tree from markup and steps
 * frames where timing matters. Faults are collected rather than thrown, so a test can compare
 * their exact text.
 */
#include "engine/ui/Image.h"
#include "framework/windows/NodeUtil.h"
#include "framework/windows/SceneFader.h"
#include "framework/windows/ViewBehaviour.h"
#include "support/engine/WidgetTest.h"

namespace dusk {
namespace {

// Binds one child and counts its fills, so a test can see how many refreshes really ran.
struct RowView : ViewBehaviour {
    void Bind(Binder& bind) override { bind(icon, "Icon"); }
    void FillView() override { ++fills; }

    Ref<Image> icon;
    int fills = 0;
};

using ViewTest = WidgetTest;

TEST_F(ViewTest, AViewIsBoundWhileInactiveAndRefillsOncePerFrame) {
    Build("<Node name='Row' active='false'><Image name='Icon'/></Node>");
    const Ref<RowView> view = N("Row")->AddComponent<RowView>();
    // AddComponent has already bound the view, although its node is inactive.
    EXPECT_EQ(view->icon, Get<Image>("Icon"));
    const Ref<Node> copy = ComUtil::CloneTransform(N("Row"), mRoot);
    // The copy must point to its own icon, not to that of the original.
    EXPECT_EQ(copy->GetComponent<RowView>()->icon->GetNode(), copy->Child(0).Get());

    view->SetActive(true);
    Frames();
    for (int i = 0; i < 3; ++i) view->SetDirty();
    Frames(2);
    // One fill for becoming active and one for the three SetDirty calls, which fall within a
    // single frame.
    EXPECT_EQ(view->fills, 2);
}

TEST_F(ViewTest, BindingNamesTheOwnerAndWhatIsMissing) {
    Build("<Node name='Plain'/>");
    // The type given here is the owner named at the start of each fault.
    const Binder bind(mRoot, typeid(Image));
    Ref<Image> field;
    // A missing optional part leaves no fault, so the list below has two entries for three
    // bindings.
    bind.Optional(field, "Gone");
    bind(field, "Gone");
    bind(field, "Plain");
    EXPECT_EQ(TakeFaults(), (std::vector<std::string>{"Image:Gone not found", "Image:Plain has no Image"}));
}

TEST_F(ViewTest, TheMapPrefersTheShallowestAndTheSearchTheFirstSubtree) {
    Build("<Node name='Left'><Node name='Twin' tag='deep'/></Node><Node name='Twin' tag='shallow'/>");
    const ChildMap map(*mRoot);
    EXPECT_EQ(map.Find("Twin")->Tag(), "shallow");
    EXPECT_EQ(map.Find("Left/Twin")->Tag(), "deep");
    // Searches depth first, so the twin inside Left is met before the shallow one. Passing true
    // prefers the shallow one.
    EXPECT_EQ(ComUtil::FindTransformInChild(mRoot, "Twin")->Tag(), "deep");
    EXPECT_EQ(ComUtil::FindTransformInChild(mRoot, "Twin", true)->Tag(), "shallow");

    std::string order;
    const auto note = [&](const Ref<Node>& node) { order += node->Name() + " "; };
    const std::vector<ComUtil::FindData> wanted{{"Root", note}, {"Left", note}, {"Twin", note}, {"Left", {}}};
    // Root matches once, Left twice because it is wanted twice, and Twin twice, which makes 5. The
    // second Left has no callback, so four names are noted, children before their parents.
    EXPECT_EQ(ComUtil::FindTransformInChild(mRoot, wanted).size(), 5u);
    EXPECT_EQ(order, "Twin Left Twin Root ");
}

TEST_F(ViewTest, TheFaderIgnoresASecondFadeInAndBlocksTapsWhileItRuns) {
    Build(R"(<SceneFader splash='Splash' loading='Loading' animation='Switch' raycaster='Block'/>
        <CanvasGroup name='Splash' alpha='0'/><CanvasGroup name='Loading'/><Image name='Block'/>
        <Image name='Switch'>
          <TweenAnimation id='movedown' kind='MoveY' from='100' to='0' duration='0.2'/>
          <TweenAnimation id='fadein' kind='Fade' from='0' to='1' duration='0.2'/>
          <TweenAnimation id='fadeout' kind='Fade' from='1' to='0' duration='0.2'/>
        </Image>)");
    EXPECT_EQ(Get<CanvasGroup>("Splash")->alpha, 1);
    EXPECT_FALSE(N("Loading")->IsActiveSelf());

    int calls = 0;
    const Delegate<> count{&mScope, [&] { ++calls; }};
    SceneFader& fader = SceneFader::Instance();
    fader.FadeIn(SceneFader::FaderType::UISwitch, count);
    // Refused while the first fade runs, and its callback is dropped, so the count below is 1 and
    // not 2.
    fader.FadeIn(SceneFader::FaderType::Loading, count);
    EXPECT_TRUE(N("Block")->IsActiveSelf());
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(N("Block")->IsActiveSelf());

    fader.FadeOut(SceneFader::FaderType::All, count);
    Frames(35);
    // Fading out everything calls back twice, which takes the count from 1 to 3.
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace dusk

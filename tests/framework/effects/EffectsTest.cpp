/*
 * Plays effects, window entrances, tweens and camera passes on small scenes built from markup,
 * then steps time and looks at the nodes they change. Most checks come in pairs around the moment
 * an effect should end, one shortly before and one shortly after. Callbacks are counted through
 * one shared delegate, so a test can tell a silent end from a reported one.
 */
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/effects/MyTweenExtends.h"
#include "framework/effects/ScreenEffects.h"
#include "framework/effects/UIEffectCtrl.h"
#include "framework/effects/WindowEffect.h"
#include "support/engine/TestContent.h"
#include "support/engine/WidgetTest.h"

namespace dusk {
namespace {

class EffectsTest : public WidgetTest {
protected:
    EffectsTest() { UseFixtures(); }

    int mCalls = 0;
    const Delegate<> mCount{&mScope, [this] { ++mCalls; }};
    UIEffectCtrl& mEffects = UIEffectCtrl::Instance();
};

TEST_F(EffectsTest, AnEffectIsHiddenAndCallsBackWhenItsTimeIsUpEvenIfItIsMissing) {
    Build("");
    const auto item = mEffects.PlayEffect("Fixture_Spark", mRoot, 0.5f, UIEffectCtrl::EffectLayer, mCount);
    // There is no such effect, but its callback still comes when the time is up; that accounts for
    // the second call below.
    mEffects.PlayEffect("Absent", mRoot, 0.5f, {}, mCount);
    EXPECT_EQ(item->fxObj->LocalPosition(), Vec2(0));
    // The layer passed to PlayEffect also reaches this node inside the effect.
    EXPECT_EQ(N("Core")->Layer(), "UiEffectUI");
    StepSeconds(0.4f);
    EXPECT_EQ(mCalls, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(mCalls, 2);
    // The finished effect is switched off, not destroyed, so item can still be read.
    EXPECT_FALSE(item->fxObj->IsActiveSelf());
    EXPECT_EQ(mEffects.ActiveCount(), 0);
}

TEST_F(EffectsTest, AnEffectThatDiesWithItsParentLeavesSilently) {
    Build("");
    mEffects.PlayEffect("Fixture_Spark", mRoot, 0.5f, {}, mCount);
    mEffects.PlayEffect("Fixture_Spark", mRoot, 0, {}, mCount);
    // Both effects go with their parent. Neither calls back, and neither stays in the active
    // count.
    mRoot->Destroy();
    StepSeconds(1);
    EXPECT_EQ(mCalls, 0);
    EXPECT_EQ(mEffects.ActiveCount(), 0);
}

TEST_F(EffectsTest, AnUnknownRowIsAlreadyOver) {
    // An unknown row still gives an item, already done, so a caller can wait on the result without
    // a null check.
    const auto item = mEffects.PlayEffectByConfig(nullptr, 99);
    EXPECT_TRUE(item->IsDone());
    EXPECT_EQ(item->duration, 0);
}

TEST_F(EffectsTest, TheRewardEntranceCoversThePageWhileItPlays) {
    Build(R"(<Image name='Cover' active='false'/><CanvasGroup name='Title' alpha='0' pos='0,700'/>
             <CanvasGroup name='Ok' alpha='0'/><GridLayoutGroup name='Grid' spacing='-300,20'/>)");
    WindowEffect::AwardCardWindowShowSequence({}, N("Cover"), N("Title"), N("Ok"), N("Grid"));
    StepSeconds(0.6f);
    EXPECT_TRUE(N("Cover")->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(N("Cover")->IsActiveSelf());
    EXPECT_EQ(N("Title")->LocalPosition().y, 470);
    // Only the horizontal spacing moves, from -300 to 0; the 20 stays.
    EXPECT_EQ(Get<GridLayoutGroup>("Grid")->Spacing(), Vec2(0, 20));
}

TEST_F(EffectsTest, OverlappingFontPopsEndAtTheSizeThatOthersLeft) {
    Build("<Text name='HP' fontSize='30'/>");
    const Ref<Text> text = Get<Text>("HP");
    MyTweenExtends::TweenFontSize(text, 50, 0.4f);
    StepSeconds(0.2f);
    // The peak comes at half the time; the second half takes the 20 points off again.
    EXPECT_EQ(text->FontSize(), 50);
    MyTweenExtends::TweenPopFontSize(text, 60, 0.4f);
    // Each tween adds its own change rather than writing a fixed size. The first still has 20 to
    // take back and the second rises and falls by the same amount, so 52 ends at 52 - 20 = 32.
    text->SetFontSize(52);
    StepSeconds(0.5f);
    EXPECT_NEAR(text->FontSize(), 32, 1e-3);
}

TEST_F(EffectsTest, ADissolveDrivesItsImagesMaterial) {
    Build("<RawImage name='Card'><Dissolve/></RawImage>");
    MyTweenExtends::DoDissolve(Get<testdissolve>("Card"), 0.8f, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(Get<Graphic>("Card")->material->GetFloat("_CutOff"), 0.8f);
}

TEST_F(EffectsTest, CameraPassesComeAndGoWithTheirComponents) {
    Build(R"(<FrostEffect minFrost='0.3' maxFrost='0.8'/><ImageBlendRenderPassFeature shader='Screen/Blood'/>)",
          "Camera");
    const auto& passes = mRoot->GetComponent<Camera>()->passes;
    ASSERT_EQ(passes.size(), 2u);
    // The blood pass stands first although FrostEffect comes first in the markup, so the order of
    // the passes does not follow the components.
    EXPECT_EQ(passes[0]->GetShader().name, shaders::kBlood);
    // Halfway between the two frost limits: (0.3 + 0.8) / 2 = 0.55.
    EXPECT_FLOAT_EQ(passes[1]->GetFloat("_BlendAmount"), 0.55f);
    mRoot->GetComponent<FrostEffect>()->SetEnabled(false);
    EXPECT_EQ(passes.size(), 1u);
}

}  // namespace
}  // namespace dusk

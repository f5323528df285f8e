/*
 * Checks key curves first by themselves and then inside Animation and Director, which apply them
 * to nodes and send timed calls. Most tests build a small tree, step or seek the clock, and read
 * back node poses or what an Ear heard. The last one runs the content check on parsed markup
 * without building nodes.
 */
#include "AnimTest.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Tint.h"

namespace dusk {
namespace {

using ClipTest = AnimTest;

TEST(CurveTest, ReadsSpreadTimedAndEasedKeys) {
    // The curve is two long, so the untimed keys "0 10 0" fall at 0, 1 and 2, and time 0.5 gives
    // 5. Times outside the keys take the nearest one. InQuad at half way gives a quarter of 8. Of
    // two keys at the same time the later wins.
    const struct {
        const char* keys;
        float time, value;
    } cases[] = {
        {"7", 1, 7},       {"0 10 0", 0.5f, 5},      {"0 10 0", 1, 10},         {"1:4 2:8", 0, 4},
        {"1:4 2:8", 9, 8}, {"0:0 2:8:InQuad", 1, 2}, {"0:0 1:1 1:5 2:5", 1, 5},
    };
    for (const auto& [keys, time, value] : cases) {
        Curve<float> curve;
        ASSERT_TRUE(curve.Parse(keys, 2, Ease::Linear)) << keys;
        EXPECT_FLOAT_EQ(curve.At(time), value) << keys;
    }
    for (const char* bad : {"", "x", "1:2 0:3", "0:1:Wobbly", "0:"}) {
        EXPECT_FALSE(Curve<float>().Parse(bad, 1, Ease::Linear)) << bad;
    }
}

TEST_F(ClipTest, MovesNodesRelativeToTheirTemplate) {
    const auto animation = Build<Animation>(R"(
        <Animation length="1">
          <track node="A B" stagger=".5" ease="Linear" x="0 10" rot="0 90" scale="1 3" alpha="1 0" color="#FFF #F00"/>
          <track node="C" active="0:0 .4:1"/>
        </Animation>
        <Node name="A" pos="5,7" rot="10" scale="2"/><Node name="B"/><Node name="C"/>)");
    const Ref<Node> a = mRoot->Find("A");
    // No time has passed yet, but the first key of C's track already applies.
    EXPECT_FALSE(mRoot->Find("C")->IsActiveSelf());

    // A is half way: x is 5 + 5, the rotation 10 + 45 and the scale 2 * 2. The stagger starts B
    // half a second later, so it has not moved yet.
    animation->Seek(0.5f);
    EXPECT_EQ(a->LocalPosition(), Vec2(10, 7));
    EXPECT_EQ(a->Rotation(), 55);
    EXPECT_EQ(a->Scale(), Vec2(4));
    EXPECT_EQ(a->GetComponent<Tint>()->color, (Color{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(mRoot->Find("B")->LocalPosition(), Vec2(0));
    EXPECT_TRUE(mRoot->Find("C")->IsActiveSelf());
}

TEST_F(ClipTest, FollowsANodeThatCodePlacesAndSurvivesCloningAndRestarts) {
    const auto animation =
        Build<Animation>(R"(<Animation length="1"><track ease="Linear" y="0 10" scale="1 2"/></Animation>)");
    mRoot->SetLocalPosition({100, 100});
    StepSeconds(1.1f);
    EXPECT_EQ(mRoot->LocalPosition(), Vec2(100, 110));
    EXPECT_FALSE(animation->IsPlaying());

    // The original stands at scale 2 by now; the clone must start from the scale before animation.
    EXPECT_EQ(mRoot->Clone(nullptr)->Scale(), Vec2(1));
    mRoot->SetActive(false);
    mRoot->SetActive(true);
    // Back to where code put the node, not to 110, or each restart would carry it further.
    EXPECT_EQ(mRoot->LocalPosition(), Vec2(100, 100));
    EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(ClipTest, LoopsMakeEachCallOnceALap) {
    Build<Animation>(R"(<Animation length=".5" loop="true"><call at="0" method="A"/><call method="Z"/></Animation>)");
    const auto ear = mRoot->AddComponent<Ear>();
    // A call without a time falls at the end of the clip. The laps start at 0, 0.5 and 1, which
    // gives three A and two Z.
    StepSeconds(1.2f);
    EXPECT_EQ(ear->heard, "A;Z;A;Z;A;");
}

TEST_F(ClipTest, DirectorWaitsThenCallsInOrderAndSeeksPastCalls) {
    const auto director = Build<Director>(R"(
        <Director length="1">
          <track node="Actor" x="-3 5"/>
          <call method="End"/><call at=".2" method="Place" args="1 2"/><call at=".3" node="Actor" method="Unheard"/>
        </Director>
        <Node name="Actor"/>)");
    const auto ear = mRoot->AddComponent<Ear>();
    StepSeconds(2);
    // A Director does not start by itself, yet its first key already places the actor.
    EXPECT_EQ(mRoot->Find("Actor")->LocalPosition().x, -3);

    director->Play();
    StepSeconds(2);
    // Calls go by time and not by their order in the markup, and nothing was heard during the wait
    // before Play.
    EXPECT_EQ(std::exchange(ear->heard, ""), "Place 1 2;End;");
    EXPECT_TRUE(Logged("Unheard has no receiver"));

    director->Rewind();
    // Far past the end: the actor takes the last key, and the calls that were skipped stay unheard
    // after Play.
    director->Seek(240);
    director->Play();
    Step(2);
    EXPECT_EQ(mRoot->Find("Actor")->LocalPosition().x, 5);
    EXPECT_EQ(ear->heard, "");
}

TEST_F(ClipTest, ACallMayDestroyThePlayer) {
    // Both calls fall at the same moment, so the player is destroyed with one call still to make
    // and must stop there.
    Build<Animation>(R"(<Animation length=".1"><call method="Vanish"/><call method="Late"/></Animation>)");
    mRoot->AddComponent<Ear>();
    StepSeconds(0.3f);
    EXPECT_FALSE(mRoot);
}

TEST_F(ClipTest, ContentCheckNamesMistakes) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Animation length="1"><track node="Gone" x="1"/></Animation>)", "no node or bone Gone"},
        {R"(<Animation length="1"><track x="1 two"/></Animation>)", "bad keys"},
        {R"(<Animation><track x="1"/></Animation>)", "needs a length"},
        {R"(<Animator><clip name="a" next="b"/></Animator>)", "no state \"b\""},
        {R"(<Puppet><bone name="a" parent="b"/><bone name="b" parent="a"/></Puppet>)", "hang on each other"},
    };
    for (const auto& [xml, complaint] : cases) {
        const Problems problems = Template::Parse({"test.xml", xml})->Check();
        // Each sample holds one mistake, so a second complaint about the same cause would fail
        // here too.
        ASSERT_EQ(problems.size(), 1u) << xml;
        EXPECT_NE(problems[0].find(complaint), std::string::npos) << problems[0];
    }
}

}  // namespace
}  // namespace dusk

/*
 * Steps the frame loop by known amounts and compares a node's position, rotation or scale with
 * values worked out from the tween's length. The fixture supplies a fresh node that starts at x 0.
 * Time moves through the step calls, so each check sees the state at a known moment.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"

namespace dusk {
namespace {

struct TweenTest : EngineTest {
    float X() const { return node->LocalPosition().x; }
    Ref<Node> node = Node::Create("Mover");
};

TEST_F(TweenTest, ReadsItsStartValueWhenItStarts) {
    node->LocalMoveXTo(20, 1).SetDelay(1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    node->SetLocalX(10);
    // The clock is now at 1.5 s, half way through the move once the 1 s delay is over: from 10 to
    // 20 that is 15, while a start read at creation would give 10.
    StepSeconds(1);
    EXPECT_NEAR(X(), 15, 0.01);
}

TEST_F(TweenTest, TheLaterOfTwoWinsWhileBothRun) {
    node->LocalMoveXTo(100, 1);
    node->LocalMoveXTo(-100, 1);
    StepSeconds(1);
    EXPECT_EQ(X(), -100);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrItsTargetDies) {
    const Ref<Node> doomed = Node::Create("Doomed");
    doomed->ScaleTo(2, 1).OnComplete([] { FAIL(); });
    node->LocalMoveXTo(30, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    // Ten frames are a third of a second, so the linear move to 30 is stopped at 10.
    Step(10);
    doomed->Destroy();
    KillTweens(node);
    StepSeconds(2);
    EXPECT_NEAR(X(), 10, 0.01);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWithinOneLongFrame) {
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(X()); };
    Sequence(node)
        .Append(node->LocalMoveXTo(1, 0.2f))
        .AppendCallback(look)
        .AppendInterval(1)
        .Append(node->LocalMoveXTo(2, 0.2f))
        .InsertCallback(0.5f, look)
        .OnComplete(look);
    // One step covers the whole 1.4 s. The looks fall at 0.2 s, 0.5 s and the end, so the inserted
    // one runs by its time although it was added last.
    Service<FrameLoop>().Step(5);
    EXPECT_EQ(seen, (std::vector<float>{1, 1, 2}));
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    int laps = 0;
    Sequence(node).AppendInterval(0.5f).AppendCallback([&] { ++laps; }).SetLoops(3);
    node->LocalMoveXTo(30, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // Fifty frames are 1.67 s: the way back from 30 has covered 20.
    Step(50);
    EXPECT_NEAR(X(), 10, 0.01);
    Step(50);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(laps, 3);
}

TEST_F(TweenTest, PathsTurnsAndPunchesEndWhereTheyShould) {
    // Turning from 350 to 10 goes the short way through 360, so half way reads 0.
    node->SetRotation(350);
    node->RotateTo(10, 1).SetEase(Ease::Linear);
    node->LocalPathTo({{5, 5}, {10, 0}}, 1).SetEase(Ease::Linear);
    node->PunchScale(Vec2(0.5f), 1, 5, 0.2f);
    StepSeconds(0.5f);
    EXPECT_NEAR(node->Rotation(), 0, 0.01);
    EXPECT_NEAR(node->LocalPosition().y, 5, 0.01);
    StepSeconds(0.5f);
    EXPECT_EQ(node->LocalPosition(), Vec2(10, 0));
    EXPECT_EQ(node->Scale(), Vec2(1));
}

}  // namespace
}  // namespace dusk

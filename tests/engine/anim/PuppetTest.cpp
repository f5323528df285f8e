/*
 * Checks how a Puppet poses its bones and how SkeletonAnimation picks the clips that move them.
 * The tests read world positions, rotations and tints through the hand, which hangs on the arm, so
 * they also see what a parent passes on.
 */
#include "engine/anim/Puppet.h"

#include "AnimTest.h"
#include "engine/anim/SkeletonAnimation.h"

namespace dusk {
namespace {

class PuppetTest : public AnimTest {
protected:
    Ref<Puppet> mPuppet = Build<Puppet>(R"(
        <Puppet flip="true"><bone name="hand" parent="arm" at="100,200"/><bone name="arm" at="0,200"/></Puppet>
        <SkeletonAnimation start="idle">
          <clip name="idle" length="1"><track node="hand" y="0 1 0"/></clip>
          <clip name="raise" length=".5"><track node="arm" rot="0 90" alpha="1 .5"/></clip>
        </SkeletonAnimation>)");
    Ref<SkeletonAnimation> mSkeleton = mRoot->GetComponent<SkeletonAnimation>();
    int mHand = mPuppet->FindBone("hand");
};

TEST_F(PuppetTest, BonesCarryTheirChildrenAndTellListeners) {
    mRoot->SetPosition({10, 0});
    // The flip turns the hand's x of 1 into -1, and 10 - 1 = 9.
    EXPECT_EQ(mPuppet->BoneWorldPosition(mHand), Vec2(9, 2));

    Vec2 heard{0};
    mPuppet->onUpdated += {mPuppet, [&] { heard = mPuppet->BoneWorldPosition(mHand); }};
    mSkeleton->SetAnimation("raise", false);
    StepSeconds(1);
    // A quarter turn puts the hand one unit straight above the arm, which is at (10, 2).
    EXPECT_LT(glm::distance(heard, Vec2(10, 3)), 1e-4f);
    EXPECT_NEAR(mPuppet->BoneRotation(mHand), -90, 1e-3f);
    EXPECT_EQ(mPuppet->Bones()[mHand].tint.a, 0.5f);
}

TEST_F(PuppetTest, QueuedClipsFollowAndClearingHoldsThePose) {
    mSkeleton->SetAnimation("raise", false);
    mSkeleton->AddAnimation("idle", true, mSkeleton->Duration("raise"));
    StepSeconds(0.4f);
    EXPECT_EQ(mSkeleton->CurrentAnimation(), "raise");
    // Idle began at 0.5 s, so at 2 s it is 1.5 laps in, where y peaks.
    StepSeconds(1.6f);
    EXPECT_EQ(mSkeleton->CurrentAnimation(), "idle");
    EXPECT_GT(mPuppet->Bones()[mHand].pose.y, 0.9f) << "the second lap is at its height";

    mSkeleton->SetAnimation("missing", false);
    EXPECT_EQ(mSkeleton->CurrentAnimation(), "idle");
    mSkeleton->ClearTracks();
    // Half a second more of idle would have brought y down to 0.
    StepSeconds(0.5f);
    EXPECT_GT(mPuppet->Bones()[mHand].pose.y, 0.9f);
}

}  // namespace
}  // namespace dusk

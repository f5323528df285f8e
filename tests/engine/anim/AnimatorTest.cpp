/*
 * Drives one Animator of four clips through triggers, flags and integers, and checks which state
 * it is in and where its tracks put the root. The listeners set up in the constructor append to
 * mStory: "+" for a state entered, with the current state in brackets, and "-" for one left. That
 * makes the order of the changes testable as one string.
 */
#include "engine/anim/Animator.h"

#include "AnimTest.h"

namespace dusk {
namespace {

class AnimatorTest : public AnimTest {
protected:
    AnimatorTest() {
        mAnimator->onStateEnter +=
            {mAnimator, [this](std::string state) { mStory += "+" + state + "(" + mAnimator->CurrentState() + ") "; }};
        mAnimator->onStateExit += {mAnimator, [this](std::string state) { mStory += "-" + state + " "; }};
    }
    float X() const { return mRoot->LocalPosition().x; }

    Ref<Animator> mAnimator = Build<Animator>(R"(
        <Animator>
          <clip name="idle" length="1" loop="true"/>
          <clip name="strike" on="attack !dead" length=".5"><track ease="Linear" x="0 10"/></clip>
          <clip name="hurt" on="hp=2" from="idle" length="1" loop="true"/>
          <clip name="death" on="dead" length=".2"><track x="0 -5"/></clip>
          <go from="strike" to="idle" blend=".3"/>
          <go from="hurt" on="hp=0" to="idle"/>
          <go from="death" on="!dead" to="idle"/>
        </Animator>)");
    std::string mStory;
};

TEST_F(AnimatorTest, ABlendKeepsTheOldStateCurrentUntilItEnds) {
    mAnimator->SetTrigger("attack");
    // The strike lasts 0.5 s and its blend to idle 0.3 s, so 0.65 s is halfway through the blend
    // and 1.05 s is past it.
    StepSeconds(0.65f);
    EXPECT_EQ(mStory, "-idle +strike(strike) +idle(strike) ");
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 10);

    StepSeconds(0.4f);
    EXPECT_TRUE(mStory.ends_with("-strike "));
    EXPECT_EQ(mAnimator->CurrentState(), "idle");
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimatorTest, ATriggerRestartsItsStateButAValueDoesNot) {
    mAnimator->SetTrigger("attack");
    // By now x is 8 of 10, so a value below 1 shows that the clip began again.
    StepSeconds(0.4f);
    mAnimator->SetTrigger("attack");
    Step();
    EXPECT_LT(X(), 1);

    mAnimator->SetBool("dead", true);
    // The flag stays true for the whole second. Were death restarted while it holds, x would not
    // rest at -5.
    StepSeconds(1);
    EXPECT_EQ(X(), -5);
}

TEST_F(AnimatorTest, AnUnwantedTriggerIsNotKeptForLater) {
    mAnimator->SetBool("dead", true);
    // The strike also asks for "!dead", so this trigger finds no taker and must be gone when the
    // flag falls.
    mAnimator->SetTrigger("attack");
    Step(3);
    mAnimator->SetBool("dead", false);
    Step(3);
    EXPECT_EQ(mStory, "-idle +death(death) -death +idle(idle) ");
}

TEST_F(AnimatorTest, IntegersPickStatesAndOutlastARestart) {
    mRoot->SetActive(false);
    mAnimator->SetInteger("hp", 2);
    mRoot->SetActive(true);
    Step();
    EXPECT_EQ(mAnimator->CurrentState(), "hurt");
    mAnimator->SetInteger("hp", 0);
    Step();
    EXPECT_EQ(mAnimator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, PlaysANamedStateAndHoldsStillWhileDisabled) {
    mAnimator->Play("strike");
    Step(3);
    mAnimator->SetEnabled(false);
    Step(5);
    // The strike moves 20 a second, so 2 is a tenth of a second: the three steps before the
    // switch-off and none of the five after.
    EXPECT_NEAR(X(), 2, 0.01f);

    mAnimator->Play("dance");
    EXPECT_TRUE(Logged("no clip \"dance\""));
}

}  // namespace
}  // namespace dusk

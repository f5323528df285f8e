/*
 * Plays one model through its animator's triggers and another through named skeleton animations,
 * then reads the root bone to learn where the fighter stands and how opaque it is. The fixture
 * starts the engine before a model is made and, once the test body is done, expects the driver to
 * have met no faults.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Puppet.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/TemplateAsset.h"
#include "playtest/Driver.h"

namespace dusk {
namespace {

/// The shipped models, played through their own animators and skeletons.
class FighterModelTest : public testing::Test {
protected:
    FighterModelTest() { mDriver.StartEngine(); }
    ~FighterModelTest() override { EXPECT_TRUE(mDriver.Faults().empty()); }

    static Ref<Node> Make(std::string_view model) { return Service<Assets>().Find<Template>(model)->Instantiate(); }
    // The reference points into the puppet's own bones, so the model must outlive it.
    static const Puppet::Bone& Root(const Ref<Node>& model) {
        const Ref<Puppet> puppet = model->GetComponent<Puppet>();
        return puppet->Bones().at(puppet->FindBone("root"));
    }

    Driver mDriver;
};

TEST_F(FighterModelTest, AnAnimatedFighterPassesThroughEveryStateAndComesBackToIdle) {
    const Ref<Node> hero = Make("duskwalker");
    const Ref<Animator> animator = hero->GetComponent<Animator>();
    std::string states;
    animator->onStateEnter += {animator, [&](std::string state) { states += state + " "; }};

    // Each wait lets the fighter reach idle before the next trigger: "attack" alone adds "before
    // attack after idle".
    for (const char* trigger : {"start", "attack", "curse", "behit"}) {
        animator->SetTrigger(trigger);
        mDriver.Wait(1.5f);
    }
    // Unlike a trigger, the flag holds the fighter in death until it is cleared.
    for (const bool dead : {true, false}) {
        animator->SetBool("dead", dead);
        mDriver.Wait(2);
    }
    EXPECT_EQ(states, "start idle before attack after idle prepare curse curseEnd idle behit idle death idle ");
    EXPECT_EQ(Root(hero).transform.origin, Vec2(0));

    // Comes after the comparison, so its states are not in the expected string.
    animator->SetTrigger("escape");
    mDriver.Wait(2);
    EXPECT_EQ(Root(hero).tint.a, 0);
}

TEST_F(FighterModelTest, ASkeletalMonsterStrikesToTheLeftAndFadesWhenItDies) {
    const Ref<Node> troll = Make("troll");
    const Ref<SkeletonAnimation> skeleton = troll->GetComponent<SkeletonAnimation>();
    skeleton->SetAnimation("attack", false);
    // Stops in mid-strike, while the root is still far to the left.
    mDriver.Wait(0.35f);
    EXPECT_LT(Root(troll).transform.origin.x, -100);

    skeleton->SetAnimation("death", false);
    mDriver.Wait(2);
    EXPECT_EQ(Root(troll).tint.a, 0);
}

}  // namespace
}  // namespace dusk

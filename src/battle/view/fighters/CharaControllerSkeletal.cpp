/*
 * Plays a fighter's motions as named skeleton clips, with idle as the state to which it returns.
 * The names come from `Load` and must be there before `Awake` starts the idle loop.
 * `CharaDeathSkeletal` hides the puppet when the base class announces a death.
 */
#include "battle/view/fighters/CharaControllerSkeletal.h"

#include "engine/anim/Puppet.h"
#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(CharaControllerSkeletal);
DUSK_COMPONENT(CharaDeathSkeletal);

void CharaControllerSkeletal::Load(Attributes& attributes) {
    CharaControllerBase::Load(attributes);
    attributes.Require("idle", IdleAnimation);
    attributes.Require("attack", AttackAnimation);
    attributes.Require("buffer", BufferAnimation);
    attributes.Require("behit", BehitAnimation);
    attributes.Require("death", DeathAnimation);
}

void CharaControllerSkeletal::Awake() {
    controller = GetComponent<SkeletonAnimation>();
    controller->SetAnimation(IdleAnimation, true);
}

void CharaControllerSkeletal::Attack() {
    CharaControllerBase::Attack();
    PlayOnce(AttackAnimation);
}

void CharaControllerSkeletal::Curse() {
    CharaControllerBase::Curse();
    PlayOnce(BufferAnimation);
}

void CharaControllerSkeletal::Death(bool dead) {
    CharaControllerBase::Death(dead);
    controller->ClearTracks();
    // Death plays once with no idle queued after it, while revival goes straight back to the idle
    // loop.
    controller->SetAnimation(dead ? DeathAnimation : IdleAnimation, !dead);
}

void CharaControllerSkeletal::PlayOnce(const std::string& animation) {
    controller->ClearTracks();
    controller->SetAnimation(animation, false);
    // Idle waits for the full length of the clip: after one of 0.8 seconds it starts at 0.8.
    // Clearing the tracks first drops an idle still queued by an earlier motion.
    controller->AddAnimation(IdleAnimation, true, controller->Duration(animation));
}

bool CharaDeathSkeletal::OnNotice(std::string_view name, std::span<const float>) {
    if (name != "OnDeathAction") return false;
    ShowMesh(false);
    return true;
}

void CharaDeathSkeletal::ShowMesh(bool show) { GetComponent<Puppet>()->SetEnabled(show); }

}  // namespace dusk

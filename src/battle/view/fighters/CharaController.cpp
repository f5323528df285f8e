/*
 * Drives a fighter through the triggers of its animator and reports the animator's progress back
 * as notices. A call first runs the base class, which starts the fighter's effects, and then sets
 * the parameter that moves the animator. The state machine's enter and exit events are turned into
 * notices on the same node, where components such as `HeroEffectShow` pick them up by name.
 */
#include "battle/view/fighters/CharaController.h"

#include "engine/anim/Notice.h"
#include "engine/anim/Puppet.h"
#include "framework/audio/SoundManager.h"

namespace dusk {
namespace {

constexpr std::pair<std::string_view, std::string_view> kExitNotices[] = {
    {"before", "CloseQianYao"},  {"attack", "FinishAttack"}, {"after", "EndAttack"},   {"start", "EnterFinished"},
    {"prepare", "ClosePrepare"}, {"curse", "FinishCurse"},   {"curseEnd", "EndCurse"}, {"death", "DeadBody"},
};

}  // namespace

DUSK_COMPONENT(CharaController);
DUSK_COMPONENT(PlayerController);
DUSK_COMPONENT(CharacterMachineController);

void CharaController::Awake() {
    controller = GetComponent<Animator>();
    for (const Ref<Puppet>& puppet : GetNode()->GetComponentsInChildren<Puppet>()) {
        const MaterialPtr& material = puppet->material;
        // The base class writes its opacity to the materials in this list, so puppets with another
        // shader keep their own colour.
        if (material && &material->GetShader() == Shader::Find(shaders::kTransparent)) MateralList.push_back(material);
    }
}

void CharaController::Attack() {
    CharaControllerBase::Attack();
    controller->SetTrigger("attack");
}

void CharaController::Curse() {
    CharaControllerBase::Curse();
    controller->SetTrigger("curse");
}

void CharaController::Death(bool dead) {
    CharaControllerBase::Death(dead);
    controller->SetBool("dead", dead);
}

void PlayerController::Attack() {
    CharaController::Attack();
    SoundManager::Instance().PlayPlayerHitSound();
}

void PlayerController::Curse() {
    CharaController::Curse();
    SoundManager::Instance().PlayPlayerMagicSound();
}

void CharacterMachineController::Awake() {
    const Ref<Animator> animator = GetComponent<Animator>();
    animator->onStateEnter += {this, &CharacterMachineController::OnStateEnter};
    animator->onStateExit += {this, &CharacterMachineController::OnStateExit};
}

void CharacterMachineController::OnStateEnter(const std::string& state) {
    if (state == "before") SendNotice(*GetNode(), "StartAttackEffect");
    if (state == "prepare") SendNotice(*GetNode(), "StartCurseEffect");
    // Idle is reached from several states, so the state being left tells which motion has ended.
    // Coming from "after" it was an attack, and from "curseEnd" a skill; from elsewhere nothing is
    // sent.
    if (state != "idle") return;

    // While the blend runs, the current state is still the one being left.
    const std::string left = GetComponent<Animator>()->CurrentState();
    if (left == "after") SendNotice(*GetNode(), "EndAttackEffect");
    if (left == "curseEnd") SendNotice(*GetNode(), "EndCurseEffect");
}

void CharacterMachineController::OnStateExit(const std::string& state) {
    // A state without a row in the table, such as "idle", leaves silently.
    for (const auto& [left, notice] : kExitNotices) {
        if (state == left) SendNotice(*GetNode(), notice);
    }
}

}  // namespace dusk

#pragma once

#include "battle/view/fighters/CharaControllerBase.h"
#include "engine/anim/Animator.h"

namespace dusk {

/// A fighter that is moved by the parameters of its animator.
class CharaController : public CharaControllerBase {
public:
    void Awake() override;

    void Attack() override;
    void Curse() override;
    void Enter() override { controller->SetTrigger("start"); }
    void BeHit() override { controller->SetTrigger("behit"); }
    void Escape() override { controller->SetTrigger("escape"); }
    void Death(bool dead) override;

private:
    Ref<Animator> controller;
};

/// The hero, whose blows and spells are heard.
class PlayerController : public CharaController {
public:
    void Attack() override;
    void Curse() override;
};

/// Turns the state changes of the animator on its node into notices to the components there.
class CharacterMachineController : public Component {
public:
    void Awake() override;

private:
    void OnStateEnter(const std::string& state);
    void OnStateExit(const std::string& state);
};

}  // namespace dusk

#pragma once

#include "battle/view/fighters/CharaControllerBase.h"
#include "engine/anim/Notice.h"
#include "engine/anim/SkeletonAnimation.h"

namespace dusk {

/// A fighter that plays the clips of its skeleton by name.
/// Attributes: `idle`, `attack`, `buffer`, `behit`, `death`, and those of its base.
class CharaControllerSkeletal : public CharaControllerBase {
public:
    void Load(Attributes& attributes) override;
    void Awake() override;

    void Attack() override;
    void Curse() override;
    void BeHit() override { PlayOnce(BehitAnimation); }
    void Death(bool dead) override;

private:
    void PlayOnce(const std::string& animation);

    Ref<SkeletonAnimation> controller;
    std::string IdleAnimation, AttackAnimation, BufferAnimation, BehitAnimation, DeathAnimation;
};

/// Hides the puppet on its node at the moment of death.
class CharaDeathSkeletal : public Component, public NoticeReceiver {
public:
    bool OnNotice(std::string_view name, std::span<const float> arguments) override;
    void ShowMesh(bool show);
};

}  // namespace dusk

#pragma once

#include "engine/anim/Notice.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace dusk {

class Puppet;

class CharaBoneNode {
public:
    virtual Ref<Node> GetNodeByName(std::string_view name) const = 0;

protected:
    ~CharaBoneNode() = default;
};

/// An effect of a fighter's own. Each model has its own copies, which hold their run state.
class CharaActionEffectConfig {
public:
    virtual ~CharaActionEffectConfig() = default;
    virtual void Play(const CharaBoneNode& root) = 0;
    virtual void Update() = 0;
    virtual void Stop() = 0;
};

/// An effect that follows a node of the model for a while, and then lingers.
/// Attributes: `effect`, `node`; and `delay`, `follow`, `last`, all in seconds from `Play`.
class FollowCharaEffectConfig : public CharaActionEffectConfig {
public:
    explicit FollowCharaEffectConfig(Attributes& attributes);

    /// One that is playing is not restarted.
    void Play(const CharaBoneNode& root) override;
    void Update() override;
    void Stop() override;

private:
    std::shared_ptr<Template> EffectObj;
    std::string FollowedName;
    float delayTime = 0;
    float followedTime = 0;
    float lastTime = 0;

    Ref<Node> attachedTrans;
    bool running = false;
    float pastTime = 0;
    Ref<Node> holdedObj;
};

/// The effects of a model: `<attack>`, `<curse>`, `<life>` and `<die>`. Attribute: `closeIdleWhenDie`.
class HeroEffectShow : public Component, public CharaBoneNode, public NoticeReceiver {
public:
    void Load(Attributes& attributes) override;
    void Awake() override { StartLifeEffect(); }
    void Update() override;
    void OnDestroy() override;
    bool OnNotice(std::string_view name, std::span<const float> arguments) override;

    /// The model's root when nothing has that name.
    Ref<Node> GetNodeByName(std::string_view name) const override;

    void StartAttackEffect() { Play(AttackConfig); }
    void StartCurseEffect() { Play(CurseConfig); }
    void StartLifeEffect() { Play(LifeConfig); }
    void StartDieEffect();

private:
    using Configs = std::vector<std::unique_ptr<CharaActionEffectConfig>>;

    void Play(const Configs& configs) const;
    void ForAll(void (CharaActionEffectConfig::*call)()) const;

    Configs AttackConfig, CurseConfig, LifeConfig, DieConfig;
    bool closeIdleWhenDie = false;
};

/// Keeps each node that is named after a bone of the puppet on that bone.
class SkeletonBoneMirror : public Component {
public:
    void Awake() override;

private:
    void Mirror();

    Ref<Puppet> controller;
    std::vector<std::pair<Ref<Node>, int>> mBoneTransforms;
};

}  // namespace dusk

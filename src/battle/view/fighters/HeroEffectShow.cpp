/*
 * Runs the effects that belong to a model and keeps nodes on the bones of its puppet. A direct
 * call or a notice plays one of four lists of effects, and `Update` then advances all the lists
 * each frame. An effect finds the node to follow through `CharaBoneNode`, which `HeroEffectShow`
 * implements, so it needs to know nothing else of the model.
 */
#include "battle/view/fighters/HeroEffectShow.h"

#include "engine/anim/Puppet.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Attributes.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {

DUSK_COMPONENT(HeroEffectShow);
DUSK_COMPONENT(SkeletonBoneMirror);

FollowCharaEffectConfig::FollowCharaEffectConfig(Attributes& attributes) {
    attributes.Require("effect", EffectObj);
    attributes("node", FollowedName);
    attributes("delay", delayTime);
    attributes("follow", followedTime);
    attributes("last", lastTime);
}

void FollowCharaEffectConfig::Play(const CharaBoneNode& root) {
    // One attack can ask twice, once by the direct call from `CharaControllerBase` and once by the
    // notice "StartAttackEffect". The second request is ignored while the first still runs.
    if (running) return;
    attachedTrans = root.GetNodeByName(FollowedName);
    running = attachedTrans && EffectObj;
    pastTime = 0;
}

void FollowCharaEffectConfig::Update() {
    if (!running) return;
    pastTime += Time::Delta();
    if (pastTime < delayTime) return;

    // With `delay` 0.2, `follow` 1 and `last` 3, the effect appears at 0.2 seconds, moves with the
    // node until 1, stays where it was until 3 and is then destroyed. If `delay` is not below
    // `follow`, it never appears.
    if (pastTime < followedTime) {
        if (!holdedObj) holdedObj = EffectObj->Instantiate();
        holdedObj->SetPosition(attachedTrans->Position());
        holdedObj->SetWorldRotation(attachedTrans->WorldRotation());
        holdedObj->SetScale(attachedTrans->WorldScale());
    } else if (pastTime >= lastTime) {
        Stop();
    }
}

void FollowCharaEffectConfig::Stop() {
    running = false;
    // The member is emptied before the node is destroyed, so a second `Stop` does nothing and the
    // next `Play` makes a new copy.
    if (const Ref<Node> shown = std::exchange(holdedObj, nullptr)) shown->Destroy();
}

void HeroEffectShow::Load(Attributes& attributes) {
    const auto read = [&](std::string_view tag, Configs& configs) {
        attributes.Each(
            tag, [&](Attributes& entry) { configs.push_back(std::make_unique<FollowCharaEffectConfig>(entry)); });
    };
    read("attack", AttackConfig);
    read("curse", CurseConfig);
    read("life", LifeConfig);
    read("die", DieConfig);
    attributes("closeIdleWhenDie", closeIdleWhenDie);
}

void HeroEffectShow::Update() { ForAll(&CharaActionEffectConfig::Update); }

// The copies are instantiated without the model as parent, so they are removed here by hand.
void HeroEffectShow::OnDestroy() { ForAll(&CharaActionEffectConfig::Stop); }

bool HeroEffectShow::OnNotice(std::string_view name, std::span<const float>) {
    if (name == "StartAttackEffect") {
        StartAttackEffect();
    } else if (name == "StartCurseEffect") {
        StartCurseEffect();
    } else {
        return false;
    }
    return true;
}

Ref<Node> HeroEffectShow::GetNodeByName(std::string_view name) const {
    const Ref<Node> found = ComUtil::FindTransformInChild(GetNode(), name);
    // The fallback lets an effect without a `node` attribute, or with an unknown one, follow the
    // model's root.
    return found ? found : GetNode();
}

void HeroEffectShow::StartDieEffect() {
    // Otherwise life effects run on through death, and those still running are not restarted on
    // revival.
    if (closeIdleWhenDie) {
        for (const auto& config : LifeConfig) config->Stop();
    }
    Play(DieConfig);
}

void HeroEffectShow::Play(const Configs& configs) const {
    for (const auto& config : configs) config->Play(*this);
}

void HeroEffectShow::ForAll(void (CharaActionEffectConfig::*call)()) const {
    for (const Configs* configs : {&AttackConfig, &CurseConfig, &LifeConfig, &DieConfig}) {
        for (const auto& config : *configs) std::invoke(call, config);
    }
}

void SkeletonBoneMirror::Awake() {
    controller = GetComponent<Puppet>();
    // Copying follows the puppet's own update, so the nodes take the pose just computed.
    controller->onUpdated += {this, &SkeletonBoneMirror::Mirror};
    for (int bone = 0; bone < std::ssize(controller->Bones()); ++bone) {
        // Bones without a node of the same name are left out, so later passes visit only the
        // matched pairs.
        if (const Ref<Node> node = ComUtil::FindTransformInChild(GetNode(), controller->Bones()[bone].name)) {
            mBoneTransforms.emplace_back(node, bone);
        }
    }
}

void SkeletonBoneMirror::Mirror() {
    for (const auto& [node, bone] : mBoneTransforms) {
        // A node may be gone since `Awake`; its pair is then skipped.
        if (!node) continue;
        node->SetPosition(controller->BoneWorldPosition(bone));
        node->SetRotation(controller->BoneRotation(bone));
    }
}

}  // namespace dusk

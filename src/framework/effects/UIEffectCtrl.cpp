/*
 * Starts effects from templates and ends them when their time is up. `PlayEffect` records an item
 * and shows its node; `LateUpdate` then adds up the time and either marks the item done, if its
 * node was destroyed, or passes it to `End`, which cleans up and calls back. Finished items stay
 * in the list until the next `LateUpdate`. Effects placed by `InitEfffect` are not in the list,
 * and a routine hides them.
 */
#include "framework/effects/UIEffectCtrl.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "framework/assets/ResMgr.h"

namespace dusk {
namespace {

constexpr float kEndless = std::numeric_limits<float>::max();

Routine HideAfter(Ref<Node> effect, float seconds) {
    co_await NextFrame();
    co_await Seconds(seconds);
    // The node may have been destroyed during the wait.
    if (effect) effect->SetActive(false);
}

}  // namespace

UIEffectCtrl::FXItemPtr UIEffectCtrl::PlayEffect(std::string_view fxName, const Ref<Node>& parent, float duration,
                                                 const std::string& layer, Delegate<> callback) {
    const auto item = std::make_shared<FXItem>(FXItem{
        .fxName = std::string(fxName), .duration = duration == 0 ? kEndless : duration, .runEnd = std::move(callback)});
    // Listed before the template is loaded, so that the callback still comes on time if the
    // template is missing.
    mActiveFXs.push_back(item);
    if (const auto effect = ResMgr::Instance().LoadAsset<Template>(PackageName("effect_", fxName), fxName)) {
        // Created inactive, so that it is placed, scaled and layered before it first becomes
        // active.
        item->fxObj = effect->InstantiateInactive(parent ? parent : GetNode());
        item->fxObj->SetLocalPosition({0, 0});
        item->fxObj->SetScale(1);
        if (!layer.empty()) item->fxObj->SetLayer(layer, true);
        // First among the parent's children means drawn beneath them. The part no longer belongs
        // to `fxObj` after this, so `End` has to destroy it separately.
        if ((item->under = item->fxObj->FindChild("Under"))) {
            item->under->SetParent(item->fxObj->Parent());
            item->under->SetAsFirstSibling();
        }
        item->fxObj->SetActive(true);
    } else {
        Log::Error("UIEffectCtrl.PlayEffect: there is no effect \"{}\"", fxName);
    }
    return item;
}

UIEffectCtrl::FXItemPtr UIEffectCtrl::PlayEffectByConfig(const Ref<Node>& parent, int fxID) {
    if (const auto line = Service<EffectHooks>().effectLine(fxID))
        return PlayEffect(line->name, parent, line->LifeTime);
    Log::Error("UIEffectCtrl.PlayEffectByConfig: there is no effect {}", fxID);
    return std::make_shared<FXItem>(FXItem{.isDone = true});
}

float UIEffectCtrl::PlayEntryBattleEffect(const Ref<Node>& parent) {
    mEffect = UIEffect::ENTRY_BATTLE;
    PlayEffect("Effect_UI_ZhanDouChuFa", parent, 2);
    // Shorter than the 2 seconds of the effect, which plays on after the caller continues.
    return 0.5f;
}

void UIEffectCtrl::PlayRecoverEffect(const Ref<Node>& parent) {
    mEffect = UIEffect::RECOVER;
    PlayEffect("Effect_UI_HuiFuShiJian", parent, 5);
}

void UIEffectCtrl::InitEfffect(const Ref<Node>& effect, const Ref<Node>& parent) {
    effect->SetParent(parent);
    effect->SetLocalPosition({0, 0});
    effect->SetScale(1);
}

void UIEffectCtrl::InitEfffect(const Ref<Node>& effect, const Ref<Node>& parent, float time) {
    InitEfffect(effect, parent);
    StartCoroutine(HideAfter(effect, time));
}

void UIEffectCtrl::LateUpdate() {
    std::erase_if(mActiveFXs, [](const auto& item) { return item->isDone; });
    // A callback may start another effect.
    for (const auto& item : std::vector(mActiveFXs)) {
        item->pastTime += Time::Delta();
        // Neither case calls back. The second covers a missing template without a time limit,
        // which would otherwise stay listed for ever; with a limit it goes on to the branch below.
        if (item->fxObj.GetLifetime().HasEnded() || (!item->fxObj && item->duration == kEndless)) {
            item->isDone = true;
        } else if (item->pastTime >= item->duration) {
            Guarded([&] { End(*item); });
        }
    }
}

void UIEffectCtrl::End(FXItem& item) {
    // Set first, so that a callback that throws cannot lead to a second `End`.
    item.isDone = true;
    if (item.under) item.under->Destroy();
    if (item.fxObj) {
        item.fxObj->SetActive(false);
        // Our own node is never destroyed, so it would gather spent effects for ever.
        if (item.fxObj->Parent() == GetNode()) item.fxObj->Destroy();
    }
    item.runEnd();
}

}  // namespace dusk

/*
 * Switches a card's effect nodes, refreshes its glow on each update and plays its flight sounds.
 * The nodes are found by name in `Awake`, which must run before the effects are used.
 */
#include "battle/view/cards/CardEffect.h"

#include "battle/rules/PlayerData.h"
#include "battle/view/cards/CardTouch.h"
#include "battle/view/cards/CardUIController.h"
#include "engine/anim/ParticleSystem.h"
#include "framework/audio/SoundManager.h"

namespace dusk {

void CardEffect::Awake() {
    mObjBurnFrame = GetNode()->Find("ObjBurnFrame");
    mObjTailFlame = GetNode()->Find("ObjTailFlame");
    mObjUpgradeFrame = GetNode()->Find("ObjUpgradeFrame");
}

void CardEffect::TailFlameDisplay(bool isShow) {
    if (isShow) return mObjTailFlame->SetActive(true);
    for (const auto& particles : mObjTailFlame->GetComponentsInChildren<ParticleSystem>()) particles->Stop();
}

Routine CardEffect::Burning(Delegate<> onCompleted) {
    mObjBurnFrame->SetActive(true);
    // `onCompleted` runs when the fade ends, long after this routine, which lasts only until the
    // next frame.
    GetComponent<CardUIController>()->CardRoot->FadeTo(0, 1).OnComplete(std::move(onCompleted));
    co_await NextFrame();
}

Routine CardEffect::UpgradeFrameDisplay() {
    mObjUpgradeFrame->SetActive(true);
    // Drops a hide that is still pending. With a second upgrade 1 s after the first, the frame
    // goes at 2.5 s, not at 1.5 s.
    mUpgradeHide.Stop();
    mUpgradeHide = After(this, 1.5f, [this] { mObjUpgradeFrame->SetActive(false); });
    co_await NextFrame();
}

void CardFrameEffect::Update() {
    const Ref<CardUIController> card = GetComponent<CardUIController>();
    // A card that has departed stays dark even if it could be used.
    card->Glow(GetComponent<CanBeUsed>()->CanUse() && !card->HasDeparted());
}

void CardSound::PlayCardFromCardPileFlyInHandSound() { SoundManager::Instance().PlayBattleCardFlySound(); }

void CardSound::PlayCardFromHandFlyInDiscardSound() {
    const Ref<PlayerData> owner = GetComponent<CardUIController>()->data()->Owner;
    if (owner && owner->IsHero() && owner->IsAfterAction()) SoundManager::Instance().PlayBattleCardFlySound();
}

}  // namespace dusk

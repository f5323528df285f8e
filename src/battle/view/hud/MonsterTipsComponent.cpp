/*
 * Announces one card of the monster as a bubble and opens its tip while it is pressed. FillData
 * links card and bubble, picks the picture for the type, fades the bubble in and writes the attack
 * numbers; HideIntent fades it out and then hides it. While enabled, the bubble is registered with
 * the battle's card UI, and RefreshCardUI works the numbers out again from the linked card.
 */
#include "battle/view/hud/MonsterTipsComponent.h"

#include "battle/rules/CardUtil.h"
#include "battle/rules/GameController.h"
#include "battle/view/hud/BattleUICtrl.h"
#include "engine/core/Log.h"

namespace dusk {
namespace {

constexpr float kFadeSeconds = 2;

// Switching off and on makes an effect that starts on enabling play from its beginning, even if it
// was still running.
void Replay(const Ref<Node>& effect) {
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace

void MonsterTipsComponent::Bind(Binder& bind) {
    bind(mIntentContent, "IntentContent");
    bind(mObjIntentHideEffect, "ObjIntentHideEffect");
    bind(mObjIntentShowEffect, "ObjIntentShowEffect");
    bind(MText, "value");
    for (std::size_t i = 0; i < MTypeImage.size(); ++i) {
        bind(MTypeImage[i], std::to_string(i));
        MTypeImage[i]->SetActive(false);
    }
}

void MonsterTipsComponent::OnEnable() {
    if (const auto& game = CurrentBattle()) game->CardUI().Register({this, *this});
}

void MonsterTipsComponent::OnDisable() {
    if (const auto& game = CurrentBattle()) game->CardUI().UnRegister({this, *this});
    // An inactive bubble hears no release, so one that fades while held takes its tip along.
    if (mHeld) OnPointerUp({});
}

void MonsterTipsComponent::OnPointerDown(const PointerEvent&) {
    mHeld = true;
    if (auto* window = BaseUI::GetWindow<BattleUICtrl>()) {
        window->ShowMonsterIntentTips(mTipsType, MText->GetText(), GetNode()->Position());
    }
}

void MonsterTipsComponent::OnPointerUp(const PointerEvent&) {
    mHeld = false;
    if (auto* window = BaseUI::GetWindow<BattleUICtrl>()) window->HideMonsterIntentTips();
}

void MonsterTipsComponent::FillData(const std::shared_ptr<HandCardData>& card) {
    const CardInfoTable::Line* line = card->Info();
    if (!line) {
        Log::Error("no card {} to announce", card->ID);
        return HideTips();
    }
    // A card that was announced but never played must not fade its successor's bubble.
    if (CardData && CardData->AttachedGO.Get() == GetNode()) CardData->AttachedGO = nullptr;
    // Set before ShowIntent switches the bubble on: enabling registers it with the card UI, and a
    // refresh reads CardData.
    CardData = card;
    card->AttachedGO = GetNode();
    mTipsType = line->TipsType;
    ActiveImageIndex(mTipsType);
    ShowIntent();
    RefreshCardUI();
}

void MonsterTipsComponent::ActiveImageIndex(int kind) {
    if (kind <= 0 || kind > std::ssize(MTypeImage)) return;
    // Types count from 1 but the pictures from 0, so type 3 shows the picture named "2" and hides
    // the others.
    for (int i = 0; i < std::ssize(MTypeImage); ++i) MTypeImage[i]->SetActive(i == kind - 1);
}

void MonsterTipsComponent::ShowIntent() {
    mIntentContent->alpha = 0;
    mObjIntentHideEffect->SetActive(false);
    SetActive(true);
    Replay(mObjIntentShowEffect);
    // This also stops a fade-out begun by HideIntent, whose end would hide the bubble that has
    // just been filled.
    KillTweens(mIntentContent);
    mIntentContent->FadeTo(1, kFadeSeconds).SetEase(Ease::OutQuart);
}

void MonsterTipsComponent::HideIntent() {
    Replay(mObjIntentHideEffect);
    KillTweens(mIntentContent);
    mIntentContent->FadeTo(0, kFadeSeconds).OnComplete([this] { HideTips(); });
}

void MonsterTipsComponent::RefreshCardUI() {
    if (!CardData) return;
    const auto [hits, damage] = CardUtil::GetAttackTipsInfo(CardData);
    // Three hits of 5 read "5x3", a single hit reads "5", and a card without hits leaves the text
    // empty.
    MText->SetText(hits > 1 ? fmt::format("{}x{}", damage, hits) : hits == 1 ? std::to_string(damage) : "");
}

}  // namespace dusk

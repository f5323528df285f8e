#include "battle/view/cards/CardUIController.h"

#include "battle/rules/CardUtil.h"
#include "battle/rules/GameController.h"
#include "battle/view/VisualManager.h"
#include "battle/view/cards/CanBeDetached.h"
#include "battle/view/cards/CardEffect.h"
#include "battle/view/cards/CardTouch.h"
#include "battle/view/cards/CardWorldUICtrl.h"
#include "battle/view/cards/HandCardPositioning.h"
#include "battle/view/cards/LowLevelCardMovement.h"
#include "framework/core/ServiceContainer.h"
#include "framework/widgets/Triggers.h"

namespace dusk {

static ILowLevelCardMovement& Motions() { return *VisualManager::Instance().LowLevelCardMovement; }

/// The keyword boxes of a lifted card hang from beside its upper half, on the hero's side: high enough that even three
/// of them end above the fighters' buffers and bars, the names of the fan and End Turn. At this scale their text is as
/// large as the card's.
constexpr Vec2 kTipsTop{0, 140};
constexpr float kTipsScale = 0.75f;

void CardUIController::Awake() {
    Node& node = *GetNode();
    group = node.GetComponent<CanvasGroup>();
    CardRoot = node.Find("Root")->GetComponent<CanvasGroup>();
    AllowInteraction = node.AddComponent<CanBeInteractedWith>();
    node.AddComponent<CanBeDetached>();
    node.AddComponent<HasClick>();
    node.AddComponent<CanBeUsed>();
    node.AddComponent<CanBeDrag>();
    node.AddComponent<CanBeHighlight>();
    node.AddComponent<CardEffect>();
    node.AddComponent<CardFrameEffect>();
    node.AddComponent<CardSound>();
    for (CoroutineQueue* queue : {&mMovementQueue, &mRotateQueue, &mScaleQueue, &mEffectQueue}) queue->Start();
}

void CardUIController::OnEnable() {
    if (const auto battle = CurrentBattle()) battle->CardUI().Register({this, *this});
}

void CardUIController::OnDisable() {
    if (const auto battle = CurrentBattle()) battle->CardUI().UnRegister({this, *this});
}

// Whatever took it, the hand must not keep a card that is gone.
void CardUIController::OnDestroy() {
    if (auto* window = BaseUI::FindWindow<CardWorldUICtrl>()) window->Forget(this);
}

void CardUIController::Start() {
    CardModel = CardTemplate::Create(CardRoot->GetNode());
    CardModel->FormatArgs = {this, *this};
    CardModel->SetCardData(mData);
    CardModel->GetNode()->SetAsFirstSibling();
    // The fan and the flights show a card at the hand's scale, its name up the edge that a neighbour leaves.
    CardModel->SetLook(CardLook::Fan);
    FitRulesToTheFan();
    RefreshCardUI();
}

void CardUIController::SetData(CardPtr card) {
    mData = std::move(card);
    if (CardModel) CardModel->SetCardData(mData);
    RefreshCardUI();
}

void CardUIController::UpdateCardParam() {
    std::tie(mAttackNumber, mAttackHarm) = CardUtil::GetAttackTipsInfo(mData);
    mBlockVal = CardUtil::GetBlockVal(mData);
    mAddNumber = CardUtil::GetAddNumber(mData);
    mCostSp = CardUtil::GetCostSP(mData, true);
}

void CardUIController::RefreshCardUI() {
    if (!CardModel || !mData) return;
    UpdateCardParam();
    CardModel->SetDirty();
}

void CardUIController::Glow(bool isShow) {
    if (CardModel) CardModel->SetGlow(isShow);
}

void CardUIController::ShowCardBuffDesc() {
    if (!CardModel) return;
    CardModel->SetBuffDescParentPosition(kTipsTop);
    CardModel->SetBuffDescParentScale(kTipsScale);
    CardModel->ShowBuffDesc();
}

void CardUIController::HideCardBuffDesc() {
    if (CardModel) CardModel->HideBuffDesc();
}

void CardUIController::SetLook(CardLook look) {
    if (CardModel) CardModel->SetLook(look);
}

void CardUIController::SetHandIndex(int index) {
    mHandIndex = index;
    SetCardDepth(index);
}

void CardUIController::HighCardDepth() {
    mIsRecoverCardDepth = false;
    GetNode()->SetAsLastSibling();
}

void CardUIController::RecoverCardDepth() {
    if (!mDeparted && !std::exchange(mIsRecoverCardDepth, true)) SetCardDepth(mHandIndex);
}

void CardUIController::AllowTouch(bool allowed) {
    AllowInteraction->InteractionAllowed = allowed && !mDeparted;
    CardBlocksRayCastsEnable(AllowInteraction->InteractionAllowed);
}

void CardUIController::Depart() {
    mDeparted = true;
    AllowTouch(false);
    HideCardBuffDesc();
    GetComponent<CanBeDetached>()->SetDetached(false);
    KillTweens(GetNode());
}

// A move to a slot that was queued before the card left the hand would drag it back from its flight.
Routine CardUIController::WhileInHand(Routine motion) {
    if (!mDeparted && CardWorldUICtrl::Current().Holds(this)) co_await std::move(motion);
}

void CardUIController::OnIndexChanged(int index, int count) {
    const IHandCardPositioning& fan = *VisualManager::Instance().HandCardPositioning;
    MoveFromCardPileToHand(index, fan.PositionPlayer(index, count));
    RotateFromCardPileToHand(index, fan.RotationPlayer(index, count));
    mHandSlot = index;
    mHandCount = count;
    FitRulesToTheFan();
}

// The next card of the fan leaves the rules only the room left of its edge, which narrows as the hand fills; the last
// card has all of its own.
void CardUIController::FitRulesToTheFan() {
    if (!CardModel || mHandCount == 0) return;
    const IHandCardPositioning& fan = *VisualManager::Instance().HandCardPositioning;
    const bool last = mHandSlot + 1 >= mHandCount;
    CardModel->EndHandRulesAt(last ? INFINITY : fan.NextCardLeft(mHandCount, CardModel->HandRulesFoot()));
}

void CardUIController::MoveFromCardPileToHand(int index, Vec2 position) {
    mMovementQueue.Add(WhileInHand(Motions().moveFromCardPileToHand(GetNode(), index, position)));
}

void CardUIController::RotateFromCardPileToHand(int index, float degrees) {
    mRotateQueue.Add(WhileInHand(Motions().rotateFromCardPileToHand(GetNode(), index, degrees)));
}

void CardUIController::Move(Vec2 position) { mMovementQueue.Add(Motions().move(GetNode(), position)); }
void CardUIController::Rotate(float degrees) { mRotateQueue.Add(Motions().rotate(GetNode(), degrees)); }
void CardUIController::Rotate(float degrees, float duration) {
    mRotateQueue.Add(Motions().rotate(GetNode(), degrees, duration));
}
void CardUIController::Scale(float scale, float duration) {
    mScaleQueue.Add(Motions().scale(GetNode(), scale, duration));
}

void CardUIController::BurnOut() {
    mEffectQueue.Add(GetComponent<CardEffect>()->Burning({this, &CardUIController::DelayDestoryGO}));
}

void CardUIController::UpgradeFrameDisplay() { mEffectQueue.Add(GetComponent<CardEffect>()->UpgradeFrameDisplay()); }

void CardUIController::DelayDestoryGO() {
    CardRoot->alpha = 0;
    GetComponent<CardEffect>()->TailFlameDisplay(false);
    mMovementQueue.Add(DestroySoon());
}

Routine CardUIController::DestroySoon() {
    co_await Seconds(0.7f);
    GetNode()->Destroy();
}

}  // namespace dusk

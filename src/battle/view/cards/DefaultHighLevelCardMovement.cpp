#include "battle/view/cards/DefaultHighLevelCardMovement.h"

#include <random>

#include "battle/rules/PlayerData.h"
#include "battle/view/cards/CanBeDetached.h"
#include "battle/view/cards/CardEffect.h"
#include "battle/view/cards/CardUIController.h"
#include "battle/view/cards/CardWorldUICtrl.h"
#include "battle/view/cards/DiscardUIController.h"
#include "engine/core/FrameLoop.h"

namespace dusk {
namespace {

/// A spinning, shrinking arc to one of the piles. Times are seconds.
struct Flight {
    bool toDiscard;
    float pathTime, spinAngle, spinTime, shrinkTime;
    bool flame = true;
};

constexpr Flight kHandToDiscard{true, 0.6f, -455, 0.2f, 0.3f};
constexpr Flight kHandToPile{false, 0.8f, -455, 0.3f, 0.4f};
constexpr Flight kDroppedToDiscard{true, 0.8f, -455, 0.3f, 0.4f, false};
constexpr Flight kNewToDiscard{true, 0.8f, -140, 0.3f, 0.4f};
constexpr Flight kNewToPile{false, 0.8f, 500, 0.5f, 0.4f};

/// World height of a lifted card's middle: above the screen's, so that its foot and its glow clear the fan's costs and
/// names.
constexpr float kLiftHeight = 1.2f;
/// World distance right of the hand's middle where a lifted card rises, wherever its slot is. Only near the middle do
/// the card and its glow keep clear of both fighters' HP and buffers, which stand beside it as high as it reaches;
/// right of the middle its keyword boxes open to the left, where no intent stands above them.
constexpr float kLiftRight = 0.3f;
/// The pause after a draw, by the size of the hand.
constexpr float kDrawPauses[] = {0.30f, 0.30f, 0.28f, 0.28f, 0.26f, 0.26f, 0.24f, 0.24f, 0.22f, 0.22f};

CardWorldUICtrl& Hand() { return CardWorldUICtrl::Current(); }
int HandSize() { return static_cast<int>(Hand().HandCardList().size()); }

void Fly(const VisualCardWrapper& card, const Flight& flight) {
    if (flight.flame) card.cardEffect->TailFlameDisplay(true);
    const Vec2 bend = card.node->Position() + Vec2(flight.toDiscard ? 2 : -2, 2.5f);
    const Vec2 end = flight.toDiscard ? CardWorldUICtrl::DiscardSpot() : CardWorldUICtrl::DrawSpot();
    card.node->PathTo({bend, end}, flight.pathTime).SetEase(Ease::InCubic).OnComplete([card] {
        card.cardUI->DelayDestoryGO();
    });
    card.node->RotateTo(flight.spinAngle, flight.spinTime, Turn::Literal).SetEase(Ease::InCubic);
    card.cardUI->Scale(0.3f, flight.shrinkTime);
}

void FlyFromHand(const VisualCardWrapper& card, const Flight& flight) {
    card.cardUI->Depart();
    Hand().RemoveFromHand(card.cardUI);
    Fly(card, flight);
}

/// Stays in view long enough to be read first.
void FlyLater(const VisualCardWrapper& card, const Flight& flight) {
    card.cardUI->Depart();
    card.node->SetScale(flight.toDiscard ? 1.f : 0.f);
    card.node->ScaleTo(1, 0.2f);
    DelayedCall(card.node, 1.5f, [card, flight] { Fly(card, flight); });
}

void Burn(const VisualCardWrapper& card) {
    Hand().RemoveFromHand(card.cardUI);
    card.cardUI->BurnOut();
}

/// Straightens the card and brings it to the edge of the hand.
Tween StandOut(const VisualCardWrapper& card) {
    card.cardUI->Depart();
    card.cardUI->HighCardDepth();
    card.node->RotateTo(0, 0.2f);
    return card.node->MoveYTo(-3, 0.5f).SetEase(Ease::OutCubic);
}

void JoinHand(const VisualCardWrapper& card) {
    Hand().PrepareAddCard();
    card.cardUI->OnIndexChanged(HandSize(), HandSize() + 1);
    Hand().PushInHand(card.cardUI);
    card.cardUI->ScaleFromCardPileToHand();
}

/// The monster's hand is not on screen, so its new cards are only shown.
bool ShowIfMonsters(const VisualCardWrapper& card) {
    if (card.cardUI->data()->Owner->IsHero()) return false;
    card.cardUI->Depart();
    DelayedCall(card.node, 1, [card] { card.cardUI->DelayDestoryGO(); });
    return true;
}

/// Rests a second where it is, then joins the hand; leaving before that cancels the entry.
void MoveCardFromWhereToHand(const VisualCardWrapper& card) {
    card.node->SetScale(1);
    if (ShowIfMonsters(card)) return;
    card.cardUI->AllowTouch(true);
    KillTweens(card.node);
    DelayedCall(card.node, 1.01f, [card] { JoinHand(card); });
}

}  // namespace

Routine DefaultHighLevelCardMovement::MoveCardFromCardPileToHand(VisualCardWrapper card) {
    JoinHand(card);
    card.cardSound->PlayCardFromCardPileFlyInHandSound();
    co_await Seconds(kDrawPauses[std::min(HandSize(), 9)]);
}

Routine DefaultHighLevelCardMovement::HighlightCardInHand(VisualCardWrapper card) {
    card.detached->SetDetached(true);
    card.detached->DetachedPosition = {Hand().HandRegion->Position().x + kLiftRight, kLiftHeight};
    card.detached->DetachedScale = 1.8f;
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::UnHighlightCardInHand(VisualCardWrapper card) {
    card.detached->SetDetached(false);
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::MoveCardFromHandToDiscard(VisualCardWrapper card) {
    // The one journey that may be asked for a card without an object.
    if (!card.cardUI) co_return;
    FlyFromHand(card, kHandToDiscard);
    card.cardSound->PlayCardFromHandFlyInDiscardSound();
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::MoveCardFromHandToPile(VisualCardWrapper card) {
    FlyFromHand(card, kHandToPile);
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::MoveCardFromHandToDiscardByCard(VisualCardWrapper card) {
    StandOut(card).OnComplete([card] { FlyFromHand(card, kDroppedToDiscard); });
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::MoveCardFromHandToExiled(VisualCardWrapper card) {
    card.cardUI->Depart();
    card.node->SetRotation(0);
    Burn(card);
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::MoveCardFromHandToHand(VisualCardWrapper card) {
    Hand().RemoveFromHand(card.cardUI);
    MoveCardFromWhereToHand(card);
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::MoveCardFromCathetToHand(VisualCardWrapper card) {
    card.node->SetPosition({-1, 0});
    MoveCardFromWhereToHand(card);
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::ShowNewCardToHand(VisualCardWrapper card) {
    card.node->SetPosition({0, 0});
    MoveCardFromWhereToHand(card);
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::MoveCardFromDicardToUnused(VisualCardWrapper card) {
    Node& node = *card.node;
    card.cardUI->Depart();
    card.cardEffect->TailFlameDisplay(true);
    node.SetPosition(CardWorldUICtrl::DiscardSpot());
    node.SetScale(0.3f);
    node.SetRotation(47);
    Sequence(&node)
        .Append(node.LocalMoveTo({0, 0}, 0.5f).SetEase(Ease::OutCubic))
        .Join(node.RotateTo(0, 0.5f))
        .Join(node.ScaleTo(1, 0.5f))
        .AppendInterval(0.5f)
        .Append(node.MoveTo(CardWorldUICtrl::DrawSpot(), 0.5f))
        .Join(node.RotateTo(120, 0.3f))
        .Join(node.ScaleTo(0.3f, 0.5f))
        .OnComplete([card] { card.cardUI->DelayDestoryGO(); });
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::MoveCardExiledInHand(VisualCardWrapper card) {
    StandOut(card).OnComplete([card] { Burn(card); });
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::PlayerExiledCardInHand(VisualCardWrapper card, ExileStart startPos, int index,
                                                             int totalCount) {
    Node& node = *card.node;
    node.SetActive(true);
    card.cardUI->Depart();
    card.cardUI->HighCardDepth();
    card.cardEffect->TailFlameDisplay(true);
    if (startPos == ExileStart::Hand) {
        node.SetPosition(Hand().HandRegion->Position());
    } else {
        const bool fromDrawPile = startPos == ExileStart::DrawPile;
        node.SetPosition(fromDrawPile ? CardWorldUICtrl::DrawSpot() : CardWorldUICtrl::DiscardSpot());
        node.SetRotation(fromDrawPile ? -52 : 52);
        node.SetScale(0.3f);
        node.ScaleTo(1, 0.7f);
    }
    const float x = (card.cardUI->GetCardSize().x + 10) * (index - (totalCount - 1) / 2.f);
    node.RotateTo(0, 0.7f);
    node.LocalMoveTo({x, 0}, 0.7f).SetEase(Ease::OutCubic).OnComplete([card] { Burn(card); });
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::MoveCardGenerateCardInHand(VisualCardWrapper card) {
    card.node->SetScale(1);
    card.node->SetPosition({0, 0});
    card.cardUI->CardRoot->alpha = 0.5f;
    card.cardUI->CardRoot->FadeTo(1, 0.4f);
    if (!ShowIfMonsters(card)) {
        JoinHand(card);
        DelayedCall(card.node, 0.4f, [card] { card.cardUI->AllowTouch(true); });
    }
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::PlayerShowCardWasUsing(VisualCardWrapper card) {
    KillTweens(card.node);
    card.node->SetScale(1);
    Hand().RemoveFromHand(card.cardUI);
    card.node->MoveTo({0, 0}, 0.5f).SetEase(Ease::OutCubic);
    co_await Seconds(0.2f);
}

Routine DefaultHighLevelCardMovement::EnemyShowCardWasUsing(TipsCardWrapper card) {
    if (card.tipsComponent) card.tipsComponent->HideIntent();
    co_await NextFrame();
}

Routine DefaultHighLevelCardMovement::MoveCardFromDiscardToPile(Ref<DiscardUIController> back) {
    Node& node = *back->GetNode();
    // For looks only, so not the battle's random source.
    std::mt19937 scatter(static_cast<unsigned>(node.SiblingIndex() + Time::Frame()));
    const Vec2 bend{-1 - static_cast<int>(scatter() % 40), scatter() % 50};
    node.SetActive(true);
    node.PathTo({node.Position() + bend / 10.f, CardWorldUICtrl::DrawSpot()}, 0.6f)
        .SetEase(Ease::InCubic)
        .OnComplete([back] { back->DelayHide(); });
    node.RotateTo(95, 0.2f, Turn::Literal).SetEase(Ease::InCubic);
    co_await Seconds(0.05f);
}

Routine DefaultHighLevelCardMovement::GenerateCardFromEnemyToWhere(VisualCardWrapper card, int toWhere) {
    constexpr int kIntoDrawPile = 1, kHand = 2, kDiscardPile = 3, kOntoDrawPile = 4;
    if (toWhere == kHand) MoveCardFromWhereToHand(card);
    if (toWhere == kDiscardPile) FlyLater(card, kNewToDiscard);
    if (toWhere == kIntoDrawPile || toWhere == kOntoDrawPile) FlyLater(card, kNewToPile);
    co_await NextFrame();
}

// These two have nothing to show.
Routine DefaultHighLevelCardMovement::MoveCardFromDiscardPileToHand(VisualCardWrapper) { co_await NextFrame(); }
Routine DefaultHighLevelCardMovement::PlayerGenerateCardInHand(CardPtr) { co_await NextFrame(); }

}  // namespace dusk

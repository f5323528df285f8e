/*
 * Declares an override for each journey of its interface and adds no fields, so that nothing is
 * kept in the object from one journey to the next. Code that starts a journey can hold the
 * interface alone and leave this class to the place that creates it. A journey added to the
 * interface as a pure virtual needs an override here too, or this class turns abstract and can no
 * longer be created.
 */
#pragma once

#include "battle/view/cards/IHighLevelCardMovement.h"

namespace dusk {

/// A journey starts its tweens and as a rule ends a frame later, so that the display goes on while the card flies.
class DefaultHighLevelCardMovement : public IHighLevelCardMovement {
public:
    Routine MoveCardFromCardPileToHand(VisualCardWrapper card) override;
    Routine HighlightCardInHand(VisualCardWrapper card) override;
    Routine UnHighlightCardInHand(VisualCardWrapper card) override;
    Routine MoveCardFromHandToDiscard(VisualCardWrapper card) override;
    Routine MoveCardFromHandToPile(VisualCardWrapper card) override;
    Routine MoveCardFromHandToDiscardByCard(VisualCardWrapper card) override;
    Routine MoveCardFromHandToExiled(VisualCardWrapper card) override;
    Routine MoveCardFromHandToHand(VisualCardWrapper card) override;
    Routine MoveCardFromCathetToHand(VisualCardWrapper card) override;
    Routine MoveCardFromDicardToUnused(VisualCardWrapper card) override;
    Routine ShowNewCardToHand(VisualCardWrapper card) override;
    Routine MoveCardExiledInHand(VisualCardWrapper card) override;
    Routine MoveCardGenerateCardInHand(VisualCardWrapper card) override;
    Routine PlayerShowCardWasUsing(VisualCardWrapper card) override;
    Routine MoveCardFromDiscardPileToHand(VisualCardWrapper card) override;
    // The only journey that is told its place in a group, through `index` and `totalCount`.
    Routine PlayerExiledCardInHand(VisualCardWrapper card, ExileStart startPos, int index, int totalCount) override;
    Routine GenerateCardFromEnemyToWhere(VisualCardWrapper card, int toWhere) override;
    Routine PlayerGenerateCardInHand(CardPtr card) override;
    Routine EnemyShowCardWasUsing(TipsCardWrapper card) override;
    Routine MoveCardFromDiscardToPile(Ref<DiscardUIController> back) override;
};

}  // namespace dusk

/*
 * Sets the contract between the code that orders a card's journey and the code that animates it.
 * Each journey is handed back as a routine, so the caller can await it or let it run beside
 * others. A card is passed as a bundle of its parts by value, which spares the journeys from
 * looking the components up again. The end of the routine need not be the end of the flight, so a
 * caller that depends on the landing must time it separately.
 */
#pragma once

#include "battle/rules/HandCardData.h"
#include "battle/view/cards/VisualCardWrapper.h"
#include "battle/view/hud/MonsterTipsComponent.h"

namespace dusk {

// A declaration is enough here, since the class is only named inside a `Ref` parameter; code that
// uses its members needs the full header.
class DiscardUIController;

/// Where an exiled card comes from.
enum class ExileStart { Elsewhere, DrawPile, Hand, DiscardPile };

/// The journeys of whole cards between the piles, the hand and the stage. The card object must be alive.
class IHighLevelCardMovement {
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~IHighLevelCardMovement() = default;
    virtual Routine MoveCardFromCardPileToHand(VisualCardWrapper card) = 0;
    virtual Routine HighlightCardInHand(VisualCardWrapper card) = 0;
    virtual Routine UnHighlightCardInHand(VisualCardWrapper card) = 0;
    virtual Routine MoveCardFromHandToDiscard(VisualCardWrapper card) = 0;
    virtual Routine MoveCardFromHandToPile(VisualCardWrapper card) = 0;
    virtual Routine MoveCardFromHandToDiscardByCard(VisualCardWrapper card) = 0;
    virtual Routine MoveCardFromHandToExiled(VisualCardWrapper card) = 0;
    virtual Routine MoveCardFromHandToHand(VisualCardWrapper card) = 0;
    virtual Routine MoveCardFromCathetToHand(VisualCardWrapper card) = 0;
    virtual Routine MoveCardFromDicardToUnused(VisualCardWrapper card) = 0;
    virtual Routine ShowNewCardToHand(VisualCardWrapper card) = 0;
    virtual Routine MoveCardExiledInHand(VisualCardWrapper card) = 0;
    virtual Routine MoveCardGenerateCardInHand(VisualCardWrapper card) = 0;
    virtual Routine PlayerShowCardWasUsing(VisualCardWrapper card) = 0;
    virtual Routine MoveCardFromDiscardPileToHand(VisualCardWrapper card) = 0;
    virtual Routine PlayerExiledCardInHand(VisualCardWrapper card, ExileStart startPos, int index, int totalCount) = 0;
    virtual Routine GenerateCardFromEnemyToWhere(VisualCardWrapper card, int toWhere) = 0;
    virtual Routine PlayerGenerateCardInHand(CardPtr card) = 0;
    virtual Routine EnemyShowCardWasUsing(TipsCardWrapper card) = 0;
    virtual Routine MoveCardFromDiscardToPile(Ref<DiscardUIController> back) = 0;
};

}  // namespace dusk

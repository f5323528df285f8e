/*
 * Moves cards between the piles, makes new ones and changes those that exist. A card's state
 * decides its pile, so SetState is what moves it, and ShiftCardIndex then settles its place in the
 * draw pile, where index 0 is the top. Most choices narrow a pile with OfType and leave the rest
 * to PickRandom. Discards by a row and at the end of a turn meet in MoveCardsToDiscardAction,
 * which carries its cards as a field.
 */
#include "battle/rules/BufferParse.h"
#include "battle/rules/actions/ActionRegistry.h"
#include "tables/TableData.h"

namespace dusk {

// The actions that move, make and change cards. Unless said otherwise p1 is how many, and p2 a card type selector.
namespace {

using enum CardCountry;

// The card must be in the draw pile already, since the size counts it: with 5 cards it lands at
// one of the indexes 0 to 4. On an empty pile the range would end at -1.
void ShuffleIn(PlayerData& owner, const CardPtr& card) {
    owner.ShiftCardIndex(card, static_cast<int>(Util::RandomRange(0, owner.CardUnused().Size() - 1)));
}

class DrawCardAction final : public AtomAction {
    void Run(WanderContainer&) override {
        const bool shown = mSource->IsHero();
        for (int drawn = 0; drawn < p1; ++drawn) {
            // Tested before each card, so one draw can run across a reshuffle. With 2 cards to
            // draw, 4 discarded and p1 = 3, two come from the old pile and the third from the new
            // one. With both piles empty the draw ends.
            if (mSource->CardUnused().Empty() && !Reshuffle()) return;
            mSource->TriggerWeapon(TriggerEnum::DrawCard);
            // A full hand ends the whole draw, and the remaining cards stay in the draw pile.
            if (mSource->cardInHand().Size() >= PlayerData::HandLimit) {
                if (shown) Queue().PlayerDrawCardFullTips();
                return;
            }
            // Holds a pointer of its own and not a reference to the slot, because SetState takes
            // the card out of that pile.
            const CardPtr card = mSource->CardUnused()[0];
            card->SetState(InHand);
            if (shown) Queue().PlayerDrawCards(card);
        }
    }

    bool Reshuffle() {
        // Taken before the loop empties the discard pile, as the result still needs it. False
        // tells the draw that nothing came back.
        const int count = mSource->CardUsed().Size();
        if (count > 0 && mSource->IsHero()) Queue().MoveCardFromDiscardToPile(count);
        // Asking for as many cards as there are takes the whole pile. The loop walks the picked
        // list and not the pile, which shrinks with each SetState.
        for (const CardPtr& card : PickRandom(mSource->CardUsed().Datas(), count)) card->SetState(Unused);
        return count > 0;
    }
};

struct MoveCardsToDiscardAction final : AtomAction {
    void Run(WanderContainer&) override {
        for (const CardPtr& card : cardsToDiscard) card->SetState(Used);
        // The screen gets the whole list in one step, after the states have changed.
        Queue().PlayerForceMoveCardFromHandToDiscard(cardsToDiscard, delay);
    }

    std::vector<CardPtr> cardsToDiscard;
    bool delay = false;
};

/// Any p2 but 0 selects nothing.
struct MoveHandCardToDiscardAction final : AtomAction {
    void Run(WanderContainer&) override {
        // The cards are picked now and moved when the registered action runs. EndRound uses the
        // same action with a delay of false.
        Register(MakeMoveCardsToDiscardAction(PickRandom(mSource->cardInHand().Datas(), p2 == 0 ? p1 : 0), true),
                 *mSource, *mTarget);
    }
};

/// p3 is where the copies go. A card can be picked more than once.
struct DuplicateHandCardAction final : AtomAction {
    void Run(WanderContainer&) override {
        // Gathered once before the loop, so the copies made by this action are not among the
        // candidates.
        const std::vector<CardPtr> candidates = OfType(mSource->cardInHand().Datas(), p2);
        for (int i = 0; i < p1 && !candidates.empty(); ++i) {
            // One copy for each pick. Clone only accepts 1, the hand, as p3.
            Register(GetAction(CardActionEnum::Clone, PickRandom(candidates, 1)[0]), *mSource, *mTarget, {1, p3});
        }
    }
};

struct ExileHandCardAction final : AtomAction {
    void Run(WanderContainer&) override {
        const std::vector<CardPtr> picked = PickRandom(OfType(mSource->cardInHand().Datas(), p2), p1);
        for (const CardPtr& card : picked) {
            card->SetState(Exiled);
            Queue().PlayerHandCardToExiled(card);
        }
        // Closes the series once, after the last card, and is left out if no card was exiled.
        if (!picked.empty()) Queue().PlayerHandCardToExiledEnd();
    }
};

struct ExileTargetCardAction final : AtomAction {
    void Run(WanderContainer&) override {
        const std::vector<CardPtr> picked = PickRandom(OfType(mTarget->CardsIn({InHand, Unused, Used}), p2), p1);
        // One step for all the cards, posted while they are still in their old piles.
        if (!picked.empty()) Queue().PlayerExiledCards(picked);
        for (const CardPtr& card : picked) card->SetState(Exiled);
    }
};

/// In the hand (p3 = 1) or in all three piles (2).
struct UpgradeCardAction final : AtomAction {
    void Run(WanderContainer&) override {
        if (p3 != 1 && p3 != 2) return;
        std::vector<CardPtr> candidates =
            OfType(p3 == 1 ? mSource->CardsIn({InHand}) : mSource->CardsIn({InHand, Unused, Used}), p2);
        // An upgradeId of 0 means there is no next form. Cards without a table line are dropped
        // too, which lets the loop below use Info() without a test.
        std::erase_if(candidates, [](const CardPtr& card) { return !card->Info() || card->Info()->upgradeId == 0; });
        for (const CardPtr& card : PickRandom(std::move(candidates), p1)) {
            // The same card object takes on the new id, so it stays in its pile and keeps its
            // count of uses and its cost changes.
            card->ID = card->Info()->upgradeId;
            if (!mSource->IsHero()) continue;
            if (card->State() == InHand) Queue().PlayerUpgradeCardInHand(card);
            if (card->State() == Unused) Queue().PlayerUpgradeCardInPile(card);
            if (card->State() == Used) Queue().PlayerUpgradeCardInDiscardPile(card);
        }
    }
};

/// Makes p2 cards of the id p1, or drawn from the library p1, and puts them where p3 says.
template <bool forEnemy, bool fromLibrary>
class GenerateAction final : public AtomAction {
    // Both draw pile values put the card in the same pile and differ only in the shift that
    // follows: a random place or the top.
    enum Where { IntoDrawPile = 1, Hand, DiscardPile, OntoDrawPile };

    void Run(WanderContainer&) override {
        PlayerData& receiver = forEnemy ? *mTarget : *mSource;
        // With p1 = 7 and p2 = 3 the fixed form is 7, 7, 7, and a negative p2 counts as 0. The
        // round brackets matter, since braces would make a list of just the two numbers.
        const std::vector<int> ids =
            fromLibrary ? Table<CardLibraryOccTable>().GetCardListByID(p1, p2) : std::vector<int>(std::max(p2, 0), p1);
        // Any other p3 gives None: the card is still added, but with no step on screen and no
        // shift.
        const CardCountry pile = p3 == Hand                                 ? InHand
                                 : p3 == DiscardPile                        ? Used
                                 : p3 == IntoDrawPile || p3 == OntoDrawPile ? Unused
                                                                            : None;
        const int total = static_cast<int>(ids.size());
        for (int i = 0; i < total; ++i) {
            const CardPtr card = HandCardData::Make(ids[i]);
            // Has to come before the shifts below, which need the card in the draw pile.
            receiver.AddCard(card, pile);
            if (pile != None) Queue().GenerateCardFromEnemyToWhere(card, i, total, p3);
            if (p3 == IntoDrawPile) ShuffleIn(receiver, card);
            if (p3 == OntoDrawPile) receiver.ShiftCardIndex(card, 0);
        }
    }
};

using GenerateCardAction = GenerateAction<false, false>;
using GenerateCardForEnemyAction = GenerateAction<true, false>;
using GenerateCardFromCollectionAction = GenerateAction<false, true>;
using GenerateCardForEnemyFromCollectionAction = GenerateAction<true, true>;

/// Takes the top of the discard pile to where p2 says.
class GetCardFromDiscardAction final : public AtomAction {
    // The numbers differ from those of GenerateAction: the hand is 1 here and 2 there.
    enum Where { Hand = 1, OntoDrawPile, IntoDrawPile };

    void Run(WanderContainer&) override {
        // The pile is tested on each pass because each move takes a card from it: p1 = 3 with two
        // discarded cards moves two.
        for (int i = 0; i < p1 && !mSource->CardUsed().Empty(); ++i) {
            mSource->ProcessBuffer(BufferParse::FromDiscardDrawActionsBuffers(mSource->bufferList), mTarget);
            // The buffers have been asked by now, so a p2 outside 1 to 3 still sets them off but
            // moves no card.
            if (p2 < Hand || p2 > IntoDrawPile) continue;
            // The top of the discard pile is its back, while that of the draw pile is index 0.
            const CardPtr card = mSource->CardUsed().Datas().back();
            // The state changes first, because both shifts below work on a card that is in the
            // draw pile.
            card->SetState(p2 == Hand ? InHand : Unused);
            if (p2 == OntoDrawPile) mSource->ShiftCardIndex(card, 0);
            if (p2 == IntoDrawPile) ShuffleIn(*mSource, card);
            if (mSource->IsHero())
                p2 == Hand ? Queue().MoveCardFromDiscardToHand(card) : Queue().MoveCardFromDiscardToUnused(card);
        }
    }
};

/// Copies its card p1 times into the hand, which p2 must name with 1.
struct CloneAction final : AtomAction {
    void Run(WanderContainer&) override {
        if (p2 != 1 || !MHoldData || !MHoldData->Info()) return;
        for (int i = 0; i < p1; ++i) {
            // Made anew on each pass, so that every copy is a card of its own.
            const CardPtr clone = MHoldData->Clone();
            mSource->AddCard(clone, InHand);
            Queue().DuplicateCardInHand(clone);
        }
    }
};

}  // namespace

void AddPileActions(ActionRegistry& registry) {
    registry.Add<DrawCardAction>(CardActionEnum::DrawCard);
    registry.Add<MoveCardsToDiscardAction>(CardActionEnum::MoveCardsToDiscard);
    registry.Add<MoveHandCardToDiscardAction>(CardActionEnum::DiscardHandCard);
    registry.Add<DuplicateHandCardAction>(CardActionEnum::DuplicateHandCard);
    registry.Add<ExileHandCardAction>(CardActionEnum::ExileHandCard);
    registry.Add<ExileTargetCardAction>(CardActionEnum::ExileOtherCard);
    registry.Add<UpgradeCardAction>(CardActionEnum::UpgradeCard);
    // In the four variants that follow, the first template flag makes the target the receiver, and
    // the second reads p1 as a library and not as a card id.
    registry.Add<GenerateCardAction>(CardActionEnum::GenerateCard);
    registry.Add<GenerateCardForEnemyAction>(CardActionEnum::GenerateCardForEnemy);
    registry.Add<GenerateCardFromCollectionAction>(CardActionEnum::GenerateCardFromCollection);
    registry.Add<GenerateCardForEnemyFromCollectionAction>(CardActionEnum::GenerateCardForEnemyFromCollection);
    registry.Add<GetCardFromDiscardAction>(CardActionEnum::GetCardFromDiscard);
    registry.Add<CloneAction>(CardActionEnum::Clone);
}

// Builds the action by its own type, since the cards are set as a field and do not fit into row
// parameters. One fetched by its id alone would have an empty list and move nothing.
ActionPtr MakeMoveCardsToDiscardAction(std::vector<CardPtr> cards, bool delay) {
    auto action = std::make_unique<MoveCardsToDiscardAction>();
    action->cardsToDiscard = std::move(cards);
    action->delay = delay;
    return action;
}

}  // namespace dusk

/*
 * Takes a card from the check whether it may be played to the pile it ends in, and opens and
 * closes a fighter's turn. UseCard registers the cost rows, then PlayCardSkill, which registers
 * the on-play rows and the choice of destination. The steps share the WanderContainer: UseCard
 * writes the card into it, and marks left by buffers decide whether the rows run once, twice or
 * not at all. StartRound resets the turn's counters and draws, while EndRound empties the hand and
 * lets cards with end-of-turn rows act.
 */
#include "battle/rules/BufferParse.h"
#include "battle/rules/actions/ActionRegistry.h"

namespace dusk {

namespace {

/// The values of a card line's `goTrue` and `goFalse`.
enum Destination { ToDiscard = 1, ToExile, ToStatus, ToNowhere, ToDrawPile, ToHand };

int RollTenThousand() { return static_cast<int>(Util::RandomRange(1, 10000)); }

// Buffers whose table row has neither con1 nor con2 are passed over. The stacks are not touched
// here: DecayAction takes them off when it runs.
void RegisterDecays(int decay, PlayerData& owner) {
    for (const BufferPtr& buffer : owner.bufferList) {
        if (buffer->configRef.con1 != 0 || buffer->configRef.con2 != 0)
            Register(GetBufferAction(decay, buffer), owner, owner.Opponent());
    }
}

/// An action that means nothing without a card of the tables.
class CardAction : public AtomAction {
    // Final, so that derived actions override the other Run, where the card and its table line are
    // sure to be there. Without either, the action does nothing.
    void Run(WanderContainer& container) final {
        if (const auto* line = MHoldData ? MHoldData->Info() : nullptr) Run(container, *line);
    }
    virtual void Run(WanderContainer& container, const CardInfoTable::Line& line) = 0;
};

class UseCardAction final : public AtomAction {
    void Run(WanderContainer& container) override {
        if (MHoldData) {
            // BeHit and CalHP compare Owner with the two fighters to tell whose card struck, so it
            // has to be set before any row runs.
            MHoldData->Owner = mSource;
            MHoldData->Target = mTarget;
        }
        // A refusal ends the play before anything is paid, counted or triggered. The hero also
        // gets the card put back in the hand on screen.
        if (const CardStatus status = mSource->CanUseCard(MHoldData); !status.CanPlay()) {
            Queue().FlyText(*mSource, [&status] { return status.Desc(); }, TextType::Tips);
            if (MHoldData && mSource->IsHero()) Queue().PlayerResetHandCard(MHoldData);
            return;
        }
        mSource->TriggerWeapon(TriggerEnum::UseCard);
        container.UsingCard = MHoldData;
        // A reference, so the increment below also shows in the two buffer calls. With a count of
        // 0 the card gets index 0, and the buffers are asked about card 1.
        int& played = mSource->RuntimeProperty.RoundCardIndex;
        MHoldData->CardUsedIndex = played++;
        // Takes the card out of the hand before its rows run, so that a row which picks cards from
        // the hand cannot pick the card being played.
        MHoldData->SetState(CardCountry::Running);

        // Paying comes first because on-play rows can depend on it: AddBlockBySp reads the
        // container.CostSP that the cost row fills in.
        Then(CardActionEnum::ProcessCardActions, {FunctionType::Cost});
        mSource->ProcessBuffer(BufferParse::PlayOutCardActionsBuffers(mSource->bufferList, played, MHoldData->Type()));
        mTarget->ProcessBuffer(BufferParse::EnemyPlayCardBuffers(mTarget->bufferList, played, MHoldData->Type()));
        Then(CardActionEnum::PlayCardSkill);
        Then(CardActionEnum::RecordCardUse);
    }
};

/// Turns the card's rows of function type p1 into actions.
class ProcessActionsAction final : public CardAction {
    void Run(WanderContainer&, const CardInfoTable::Line&) override {
        // The callback accepts the first row it sees, so this only asks whether there is one of
        // type p1.
        const bool hasRows = MHoldData->AnyFunctionOfType(p1, [](const ApplyData&) { return true; });
        if (hasRows && (p1 == FunctionType::OnPlay || p1 == FunctionType::EndOfTurn)) {
            // A card that acts at the end of the turn does not pass through PlayCardSkill, so its
            // destination is registered here. For OnPlay that action does it, and a second one
            // here would move the card twice.
            if (p1 == FunctionType::EndOfTurn) Then(CardActionEnum::DecideCardDestion);
            mSource->IsHero() ? Queue().PlayerCardUsing(MHoldData) : Queue().EnemyCardUsing(MHoldData);
        }
        bool attacks = false;
        MHoldData->AnyFunctionOfType(p1, [&](const ApplyData& row) {
            ActionPtr action = GetAction(row.id(), MHoldData);
            if (!action) Log::Error("action[{}] not impletment!!!", row.id());
            // Read before the move below, which leaves the pointer empty.
            attacks = attacks || (action && action->AttackParam());
            Register(std::move(action), *mSource, *mTarget, ParamsOf(row));
            // False keeps the walk going, so that all rows of the type are registered and not just
            // the first.
            return false;
        });
        // Once for the whole pass, however many rows attack: a card with two strikes sets off one
        // decay. A doubled card makes two passes and so sets off two.
        if (attacks) RegisterDecays(BufferActionEnum::AfterAttackTrigger, *mSource);
    }
};

class PlayCardSkillAction final : public CardAction {
    void Run(WanderContainer& container, const CardInfoTable::Line& line) override {
        // Only a Skill has to roll, and only if DisableCard is not set. With a
        // SkillDisablePercent() of 2500 a roll of 2499 fails and one of 2500 passes.
        if (!container.DisableCard &&
            (line.type != CardType::Skill || RollTenThousand() >= mSource->SkillDisablePercent())) {
            Then(CardActionEnum::ProcessCardActions, {FunctionType::OnPlay});
            // Only the on-play rows are repeated. The cost is not paid again, and the card still
            // gets a single destination.
            if (container.DoubleCardSkill) Then(CardActionEnum::ProcessCardActions, {FunctionType::OnPlay});
        } else {
            Queue().PlayerDisableCard(MHoldData);
        }
        // Stands outside the branch, since a disabled card has left the hand too and needs a pile
        // to go to.
        Then(CardActionEnum::DecideCardDestion);
    }
};

class DecideCardDestionAction final : public CardAction {
    void Run(WanderContainer&, const CardInfoTable::Line& line) override {
        Queue().RefreshCardUI();
        // Counts a disabled card as well, because PlayCardSkill comes here either way.
        ++MHoldData->UsedTimes;
        // goIF is the chance of goFalse in ten-thousandths: at 3000 a roll of 3000 takes goFalse
        // and one of 3001 goTrue. At 0 it is goTrue for any roll.
        switch (RollTenThousand() > line.goIF ? line.goTrue : line.goFalse) {
            case ToDiscard: return Send(CardCountry::Used, &IBattlePresenter::PlayerMoveCardToDiscard);
            case ToExile: return Send(CardCountry::Exiled, &IBattlePresenter::PlayerMoveCardToExiled);
            case ToStatus: return Send(CardCountry::Status, &IBattlePresenter::PlayerMoveCardToStatus);
            // The screen shows this like an exile; only the card's state tells the two apart.
            case ToNowhere: return Send(CardCountry::Destoryed, &IBattlePresenter::PlayerMoveCardToExiled);
            case ToHand: return Send(CardCountry::InHand, &IBattlePresenter::PlayerMoveCardToHand);
            case ToDrawPile:
                // The card has to be in the draw pile before it can be shifted there. Index 0 is
                // the place DrawCard takes from next.
                Send(CardCountry::Unused, &IBattlePresenter::PlayerMoveCardToPile);
                return mSource->ShiftCardIndex(MHoldData, 0);
            default: Log::Error("not know destion");
        }
    }

    // Only the hero's cards get a step on screen. For the other side the state alone changes.
    void Send(CardCountry pile, void (IBattlePresenter::*show)(const CardPtr&)) {
        // A pile with a counter on screen takes the card before the step is posted.
        const bool counted = pile == CardCountry::Used || pile == CardCountry::Unused;
        if (counted) MHoldData->SetState(pile);
        if (mSource->IsHero()) (Queue().*show)(MHoldData);
        if (!counted) MHoldData->SetState(pile);
    }
};

class RecordCardUseAction final : public CardAction {
    void Run(WanderContainer&, const CardInfoTable::Line& line) override {
        Battle().Board().RecoardPlayedCard(*mSource, line.cardType);
    }
};

class StartRoundAction final : public AtomAction {
    void Run(WanderContainer&) override {
        PlayerData& fighter = *mSource;
        DefaultRuntimeProperty& runtime = fighter.RuntimeProperty;
        // Has to come before the counters are cleared below, or the board would be told of 0 hits.
        Battle().Board().RecoardBeHit(fighter, runtime.RoundBeHitNumber);
        runtime.RestartRound = false;
        fighter.ClearRoundTriggerTimes();
        runtime.RoundEnergCost = runtime.RoundBeHitNumber = runtime.RoundLoseHpNumber = 0;
        if (fighter.NowSp() != fighter.MaxSp()) {
            // Sets the SP and does not add to it, so what was left or held above the maximum is
            // not carried over.
            fighter.SetNowSp(fighter.MaxSp());
            Queue().UpdatePlayerSP(fighter, fighter.NowSp());
        }
        // A false ClearBlockFlag() lets the block last into this turn. With no block there is
        // nothing to clear and no step is posted.
        if (runtime.BlockVal > 0 && fighter.ClearBlockFlag()) {
            runtime.BlockVal = 0;
            fighter.IsHero() ? Queue().AutoClearPlayerBlock(0) : Queue().AutoClearEnemyBlock(0);
        }

        const BufferList& buffers = fighter.bufferList;
        // The decays are registered ahead of the buffers that answer the start of the turn and
        // ahead of the draw.
        RegisterDecays(BufferActionEnum::StartRoundBufferTrigger, fighter);
        fighter.ProcessBuffer(BufferParse::RoundStartHPPercent(buffers, fighter.NowHp(), fighter.MaxHp()));
        fighter.ProcessBuffer(BufferParse::GetBeforeActionStartBuffers(buffers));
        // Unlike its neighbours, this check weighs the buffers of both sides.
        fighter.ProcessBuffer(BufferParse::RoundStartEnemyBufferPercentBuffers(buffers, mTarget->bufferList));
        fighter.ProcessBuffer(BufferParse::NotBeHitLastBuffers(buffers, fighter));
        Then(CardActionEnum::DrawCard, {fighter.draw_card()});
        Battle().CardUI().UpdateUI();
    }
};

class EndRoundAction final : public AtomAction {
    void Run(WanderContainer&) override {
        PlayerData& fighter = *mSource;
        fighter.ProcessBuffer(BufferParse::RoundEndByCardUse(fighter.bufferList, fighter));
        fighter.ProcessBuffer(BufferParse::GetAfterActionStartBuffers(fighter.bufferList));
        // These are the three piles from which FixCostBase picks its cards. Changes with another
        // duration stay on the card.
        for (const CardPtr& card : fighter.CardsIn({CardCountry::Unused, CardCountry::InHand, CardCountry::Used})) {
            std::erase_if(card->AbilityFixers,
                          [](const auto& fixer) { return fixer.type == CostSPAbilityFixer::UntilTurnEnd; });
        }

        // The hand is split into two lists of its own, since the actions registered below take
        // cards out of it. A card with end-of-turn rows is kept from the discards because
        // ProcessCardActions finds its destination.
        std::vector<CardPtr> acting, discarded;
        for (const CardPtr& card : fighter.cardInHand().Datas()) {
            (card->GetFunctionsByType(FunctionType::EndOfTurn).empty() ? discarded : acting).push_back(card);
        }
        // A false flag keeps the plain cards in the hand. The acting cards run all the same.
        if (!fighter.DiscardCardFlag()) discarded.clear();
        Register(MakeMoveCardsToDiscardAction(std::move(discarded), false), fighter, *mTarget);
        for (const CardPtr& card : acting)
            Register(GetAction(CardActionEnum::ProcessCardActions, card), fighter, *mTarget, {FunctionType::EndOfTurn});
        // Registered last, behind the end-of-turn rows of the cards.
        RegisterDecays(BufferActionEnum::EndRoundBufferTrigger, fighter);
        Battle().CardUI().UpdateUI();
    }
};

}  // namespace

// The actions above find their next step by these ids, so one left out here would break the chain
// of a play or a turn.
void AddCardPlayActions(ActionRegistry& registry) {
    registry.Add<UseCardAction>(CardActionEnum::UseCard);
    registry.Add<ProcessActionsAction>(CardActionEnum::ProcessCardActions);
    registry.Add<PlayCardSkillAction>(CardActionEnum::PlayCardSkill);
    registry.Add<DecideCardDestionAction>(CardActionEnum::DecideCardDestion);
    registry.Add<RecordCardUseAction>(CardActionEnum::RecordCardUse);
    registry.Add<StartRoundAction>(CardActionEnum::StartRound);
    registry.Add<EndRoundAction>(CardActionEnum::EndRound);
}

}  // namespace dusk

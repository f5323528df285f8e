/*
 * Carries out what buffers do when they fire, and takes off their stacks when they decay. An
 * effect either leaves a mark in the WanderContainer, which the card and damage actions read
 * later, or registers further actions between the same source and target. UseProperty goes through
 * a line of the function table, so that a buffer can run the same kind of rows as a card. The
 * marks only work if they are set before the step that reads them.
 */
#include "battle/rules/actions/ActionRegistry.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

class Effect : public BufferAction {
protected:
    // Without a card the action has none to read, which suits steps such as Heal that work from
    // their parameters alone.
    void Then(int id, const ActionParams& params = {}, CardPtr card = nullptr) const {
        Register(GetAction(id, std::move(card)), *mSource, *mTarget, params);
    }

    /// Runs a function line's rows under a pseudo card that carries the buffer's stacks. The dead run none.
    void ParseProperty(int lineID, int carrierID) const {
        const auto* line = Table<CardFunctionsTable>().GetLineByID(lineID);
        if (!line || !mSource->RuntimeProperty.IsAlive) return;
        for (const ApplyData& row : line->propertyList) {
            // Each row gets a carrier of its own. The stack count is copied into it before it is
            // handed over, so the row keeps this number even if the buffer decays first.
            const CardPtr carrier = HandCardData::Make(carrierID);
            carrier->stackNumber = buffer->num;
            Then(row.id(), ParamsOf(row), carrier);
        }
    }
};

struct BufferCallCard final : Effect {
    void Run(WanderContainer&) override {
        ParseProperty(p1, p1);
        // The second line is optional: a p2 below 1 means there is none.
        if (p2 >= 1) ParseProperty(p2, p2);
    }
};

struct SelectByHpOddAndEvenBuffer final : Effect {
    // Odd HP takes line p2 and even HP line p1, judged when the effect runs: 7 HP runs p2.
    void Run(WanderContainer&) override { ParseProperty(mSource->NowHp() % 2 != 0 ? p2 : p1, -1); }
};

struct MinusLoseHPBuffer final : Effect {
    // Adds to the sum, so several buffers count together. CalHitLoseHP adds it to the blow and
    // stops at 0, so a negative p2 softens: -3 on a blow of 5 leaves 2.
    void Run(WanderContainer& container) override { container.MinusLoseHP += p1 == 1 ? p2 : 0; }
};

struct DoubleCardBuffer final : Effect {
    // PlayCardSkill reads this and registers the card's on-play rows once more. It is a flag and
    // not a count, so two such buffers still give two passes, not three.
    void Run(WanderContainer& container) override { container.DoubleCardSkill = true; }
};

struct DisableCardBuffer final : Effect {
    // PlayCardSkill then leaves out the on-play rows, but the card is still sent to its
    // destination.
    void Run(WanderContainer& container) override { container.DisableCard = true; }
};

/// Another turn, and p2 stacks of buffer p1 if there is one.
struct GainARoundBuffer final : Effect {
    void Run(WanderContainer&) override {
        if (p1 != 0) Then(CardActionEnum::AddSelfBuffer, {p1, p2});
        // StartRound lowers this again, so the request does not outlast the start of the next
        // turn.
        mSource->RuntimeProperty.RestartRound = true;
    }
};

struct EscapeBuffer final : Effect {
    void Run(WanderContainer&) override { Then(CardActionEnum::Escape); }
};

/// p2 copies of the card being played (p1 = 1), or that many for each stack (2).
struct CloneBuffer final : Effect {
    void Run(WanderContainer& container) override {
        // UseCard sets UsingCard before it processes the buffers that answer a played card. The
        // last parameter, 1, is the hand, the one place Clone accepts. With p2 = 2 and 3 stacks,
        // p1 = 1 makes 2 copies and p1 = 2 makes 6.
        if (p1 == 1 || p1 == 2) Then(CardActionEnum::Clone, {p1 == 1 ? p2 : p2 * buffer->num, 1}, container.UsingCard);
    }
};

/// Revives with a heal of kind p1 and amount p2, then runs the function line p3.
struct RevivePlayerBuffer final : Effect {
    void Run(WanderContainer& container) override {
        container.Revive = true;
        Then(CardActionEnum::Revive);
        Then(CardActionEnum::Heal, {p1, p2});
        // Goes through UseProperty with this same buffer, so the rows of line p3 see its stacks.
        Register(GetBufferAction(BufferActionEnum::UseProperty, buffer), *mSource, *mTarget, {p3});
    }
};

/// Heals the share p1 of what the last blow took.
struct HealBuffer final : Effect {
    // CalHP writes LoseHP after block, the cap on a hit and the floor of the HP have had their
    // say. A loss of 9 at p1 = 5000 heals 4, before Heal adds its powerup.
    void Run(WanderContainer& container) override { Then(CardActionEnum::Heal, {1, container.LoseHP * p1 / 10000}); }
};

// One body for the four moments of decay. An empty answer from DecayAt leaves the buffer alone; an
// answer of 2 changes its stacks by -2.
template <BufferDecay moment>
struct DecayAction final : BufferAction {
    void Run(WanderContainer&) override {
        if (const std::optional<int> stacks = buffer->DecayAt(moment)) mSource->UpdateBuffer(buffer->ID, -*stacks);
    }
};

using StartRoundBufferTriggeredAction = DecayAction<BufferDecay::StartOfTurn>;
using EndRoudBufferTriggeredAction = DecayAction<BufferDecay::EndOfTurn>;
using AfterBufferTriggeredAction = DecayAction<BufferDecay::AfterFiring>;
using AfterAttackTriggerAction = DecayAction<BufferDecay::AfterAttack>;

}  // namespace

// RevivePlayerBuffer asks for UseProperty by its id, and RegisterDecays for the decays of turn
// start, turn end and attack, so those ids have to stay registered.
void AddBufferEffects(ActionRegistry& registry) {
    registry.Add<BufferCallCard>(BufferActionEnum::UseProperty);
    registry.Add<MinusLoseHPBuffer>(BufferActionEnum::MinusLoseHP);
    registry.Add<DoubleCardBuffer>(BufferActionEnum::DoubleCard);
    registry.Add<GainARoundBuffer>(BufferActionEnum::GainARound);
    registry.Add<EscapeBuffer>(BufferActionEnum::Escape);
    registry.Add<CloneBuffer>(BufferActionEnum::Clone);
    registry.Add<RevivePlayerBuffer>(BufferActionEnum::RevivePlayer);
    registry.Add<DisableCardBuffer>(BufferActionEnum::DisableCard);
    registry.Add<HealBuffer>(BufferActionEnum::Heal);
    registry.Add<SelectByHpOddAndEvenBuffer>(BufferActionEnum::SelectByHpOddAndEven);
    registry.Add<StartRoundBufferTriggeredAction>(BufferActionEnum::StartRoundBufferTrigger);
    registry.Add<EndRoudBufferTriggeredAction>(BufferActionEnum::EndRoundBufferTrigger);
    registry.Add<AfterBufferTriggeredAction>(BufferActionEnum::AfterBufferTrigger);
    registry.Add<AfterAttackTriggerAction>(BufferActionEnum::AfterAttackTrigger);
}

}  // namespace dusk

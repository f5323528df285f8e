#pragma once

#include <map>

#include "battle/rules/CardCollection.h"
#include "battle/rules/CardStatus.h"
#include "battle/rules/CharacterAttr.h"
#include "battle/rules/InputIterface.h"
#include "battle/rules/states/BattleState.h"

namespace dusk {

class GameController;

/// A fighter's counters and flags of the running battle.
struct DefaultRuntimeProperty {
    /// It takes another turn after this one.
    bool RestartRound = false;
    // Since the start of its own turn: SP paid, hits taken, HP losses and cards played.
    int RoundEnergCost = 0;
    int RoundBeHitNumber = 0;
    int RoundLoseHpNumber = 0;
    int RoundCardIndex = 0;
    /// Would skip the acting part of this turn. Nothing sets it, and each turn's start clears it.
    bool jumpPlayerAction = false;
    /// It is acting; clearing this ends its turn.
    bool playerControl = false;
    int BlockVal = 0;
    bool IsAlive = false;
    /// Its death has been played out.
    bool HasFallen = false;
    bool HasFled = false;
};

/// One fighter. It may outlive its battle, and then only its attributes and `Property` may be read.
class PlayerData : public CharacterAttr {
public:
    enum class PlayerType { Teammate, Enemy };
    static constexpr int HandLimit = 10;

    PlayerData(GameController& battle, PlayerType type, PropertyData property);

    bool IsHero() const { return playerType == PlayerType::Teammate; }
    GameController& Battle() const { return mBattle; }
    PlayerData& Opponent() const;

    /// One step of its turn machine.
    void Update(float delta) { mFsm.Step(delta); }
    void BeforeActionInit();
    bool CanPlayCard() const { return mFsm.CurrentStateID() == StateID::Action; }
    bool IsAfterAction() const { return mFsm.CurrentStateID() == StateID::AfterAction; }

    CardCollection& Item(CardCountry pile) { return mCollections[static_cast<int>(pile)]; }
    const CardCollection& Item(CardCountry pile) const { return mCollections[static_cast<int>(pile)]; }
    const CardCollection& cardInHand() const { return Item(CardCountry::InHand); }
    const CardCollection& CardUnused() const { return Item(CardCountry::Unused); }
    const CardCollection& CardUsed() const { return Item(CardCountry::Used); }
    const CardCollection& CardExiled() const { return Item(CardCountry::Exiled); }
    const CardCollection& CardRunning() const { return Item(CardCountry::Running); }
    /// The cards of several piles, in the order named.
    std::vector<CardPtr> CardsIn(std::initializer_list<CardCountry> piles) const;
    /// Takes a new card, at the end of that pile.
    void AddCard(const CardPtr& card, CardCountry pile);
    /// For `HandCardData::SetState` alone.
    void CardStateChange(const CardPtr& card, CardCountry pile);
    void ShiftCardIndex(const CardPtr& card, int index) { Item(card->State()).ShiftCardIndex(card, index); }
    CardStatus CanUseCard(const CardPtr& card) const;

    int BlockVal() const { return RuntimeProperty.BlockVal; }
    /// Never below 0. Shows the new value.
    void AddBlock(int amount);
    /// Shows the maximum HP and SP.
    void UpdateProperty();

    BufferPtr FindBuffer(int id) const;
    bool IsBufferExist(int id) const { return FindBuffer(id) != nullptr; }
    /// 0 when it has no such buffer.
    int Stacks(int id) const;
    /// Adds any number of stacks, 0 and fewer too, and lets both sides react.
    void AddBuffer(int id, int number);
    /// Changes a buffer that it has, with no reactions to that; 0 removes all its stacks.
    void UpdateBuffer(int id, int number);
    void RemoveBuffer(BufferPtr buffer);
    /// Fires each of them against `target`, by default the opponent.
    void ProcessBuffer(const BufferList& buffers, PlayerData* target = nullptr);
    void ClearRoundTriggerTimes() { MRoundBufferTriggeredTimes.clear(); }

    std::vector<WeaponData> GetWeaponList(bool containHide) const;
    /// Counts the moment on every artifact, and fires those that are charged.
    void TriggerWeapon(TriggerEnum trigger);
    /// Queues the artifacts that can fire under a mask of `WeaponTriggerEnum` bits.
    void FireWeapon(int mask);
    void UseItems(int useType);
    void ConsumeItem(int id);

    const PlayerType playerType;
    DefaultRuntimeProperty RuntimeProperty;
    std::unique_ptr<InputIterface> input = std::make_unique<DefaultInput>();
    /// Buffer id to the times that it has fired since this fighter's turn began.
    std::map<int, int> MRoundBufferTriggeredTimes;

private:
    GameController& mBattle;
    std::array<CardCollection, static_cast<int>(CardCountry::Destoryed) + 1> mCollections;
    BattleMachine mFsm;
};

using PlayerPtr = std::shared_ptr<PlayerData>;

}  // namespace dusk

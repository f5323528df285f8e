/*
 * Keeps one fighter's side of the battle rules: its piles, play checks, block, buffers, artifacts
 * and items. Counters change here at once, what the screen shows goes through the battle's
 * presenter queue, and the effects of artifacts and items are registered as actions against the
 * opponent. A card moves between piles through its own SetState, which comes back to
 * CardStateChange. Buffer changes end in RemoveBuffer when the stacks reach 0, and buffers that
 * react are fired through ProcessBuffer.
 */
#include "battle/rules/PlayerData.h"

#include "battle/rules/BattleSettings.h"
#include "battle/rules/BufferParse.h"
#include "battle/rules/CardUtil.h"
#include "battle/rules/GameController.h"
#include "battle/rules/actions/Action.h"
#include "framework/core/Localize.h"
#include "tables/HeroTables.h"
#include "tables/TableData.h"

namespace dusk {

PlayerData::PlayerData(GameController& battle, PlayerType type, PropertyData property)
    : playerType(type), mBattle(battle) {
    // Property belongs to the base class, so it cannot stand in the initializer list.
    Property = std::move(property);
    AddTurnStates(mFsm, *this);
}

PlayerData& PlayerData::Opponent() const { return mBattle.GetOtherPlayer(*this); }

// The counts in MRoundBufferTriggeredTimes are separate from those reset here;
// ClearRoundTriggerTimes empties them.
void PlayerData::BeforeActionInit() {
    RuntimeProperty.jumpPlayerAction = false;
    RuntimeProperty.RoundCardIndex = 0;
    for (const BufferPtr& buffer : bufferList) buffer->CurRoundTriggerdTime = 0;
}

std::vector<CardPtr> PlayerData::CardsIn(std::initializer_list<CardCountry> piles) const {
    std::vector<CardPtr> cards;
    for (const CardCountry pile : piles)
        cards.insert(cards.end(), Item(pile).Datas().begin(), Item(pile).Datas().end());
    return cards;
}

void PlayerData::AddCard(const CardPtr& card, CardCountry pile) {
    // Owner and target are in place before SetState puts the card into a pile.
    card->Owner = this;
    card->Target = &Opponent();
    card->SetState(pile);
}

void PlayerData::CardStateChange(const CardPtr& card, CardCountry pile) {
    // card->State() must still name the old pile here. If the state were written first, the card
    // would be looked for in the new pile and stay listed in the old one.
    Item(card->State()).RemoveCardData(card);
    Item(pile).AddCardData(card);
}

// The first check that fails decides the answer, and the null check has to come before those that
// read the card.
CardStatus PlayerData::CanUseCard(const CardPtr& card) const {
    using enum CardStatus::StatusType;
    if (mBattle.GetCurRoundPlayer() != this) return {OutOfRound};
    if (!card) return CardStatus::Refusal(CardSetUpError, "USE_CARD_NULL");
    if (card->State() != CardCountry::InHand) return CardStatus::Refusal(CardSetUpError, "USE_CARD_NOT_IN_HAND");
    if (!mBattle.IsRunning()) return CardStatus::Refusal(CardSetUpError, "USE_CARD_NOT_IN_GAME");
    if (!card->Owner || !card->Owner->RuntimeProperty.IsAlive)
        return CardStatus::Refusal(CardSetUpError, "USE_CARD_PLAYER_DEAD");
    if (!card->Target || !card->Target->RuntimeProperty.IsAlive)
        return CardStatus::Refusal(CardSetUpError, "USE_CARD_TARGET_DEAD");
    if (CardStatus own = CardUtil::CardCanUse(card, *this); !own.CanPlay()) return own;

    // A card of any other type passes these three gates and is held back by its cost alone.
    const int type = card->Type();
    if (type == CardType::God && !CanUsePower()) return CardStatus::Refusal(CannotUseGod, "USE_CARD_NOT_GOD");
    if (type == CardType::Skill && !CanUseSkill()) return CardStatus::Refusal(CannotUseSkill, "USE_CARD_NOT_SKILL");
    if (type == CardType::Attack && !CanUseAttack()) return CardStatus::Refusal(CannotUseAttack, "USE_CARD_NOT_ATTACK");
    // Equal is enough: with 2 SP a card that costs 2 passes and one that costs 3 is refused.
    if (NowSp() < CardUtil::GetCostSP(card, true))
        return CardStatus::Refusal(NotEnoughEnergy, "USE_CARD_NOT_ENOUGH_ENERG");
    return {};
}

void PlayerData::AddBlock(int amount) {
    // The amount may be negative. With 5 block, -8 leaves 0, and the 3 left over are not reported
    // to the caller.
    RuntimeProperty.BlockVal = std::max(0, BlockVal() + amount);
    IBattlePresenter& queue = mBattle.GameQueue();
    IsHero() ? queue.ChangePlayerBlockVal(BlockVal()) : queue.ChangeEnemyBlockVal(BlockVal());
}

void PlayerData::UpdateProperty() {
    mBattle.GameQueue().UpdatePlayerMaxHP(*this, MaxHp());
    mBattle.GameQueue().UpdatePlayerMaxSP(*this, MaxSp());
}

BufferPtr PlayerData::FindBuffer(int id) const {
    const auto found = std::ranges::find(bufferList, id, &BufferData::ID);
    return found == bufferList.end() ? nullptr : *found;
}

int PlayerData::Stacks(int id) const {
    const BufferPtr buffer = FindBuffer(id);
    return buffer ? buffer->num : 0;
}

void PlayerData::AddBuffer(int id, int number) {
    BufferPtr buffer = FindBuffer(id);
    // A buffer that is already there is reused, so an id gets no second entry and keeps the
    // creation marks of its first.
    if (!buffer) {
        const auto* line = Table<BuffInfoTable>().GetLineByID(id);
        // An unknown id ends here, before either side can react.
        if (!line) return Log::Error("not find buffer for ID[{}]", id);
        buffer = bufferList.emplace_back(std::make_shared<BufferData>(*line));
        buffer->CreatedCardIndex = RuntimeProperty.RoundCardIndex;
        buffer->CreatedTime = BattleSettings::Instance().currentRound;
    }
    buffer->UpdateBuffer(*this, number);
    // The reactions below still run for the id when the buffer has just left the list.
    if (buffer->num == 0) RemoveBuffer(buffer);
    ProcessBuffer(BufferParse::AfterBufferAdd(bufferList, 1, id));
    Opponent().ProcessBuffer(BufferParse::AfterBufferAdd(Opponent().bufferList, 2, id));
    UpdateProperty();
}

void PlayerData::UpdateBuffer(int id, int number) {
    if (const BufferPtr buffer = FindBuffer(id)) {
        // 0 stands for all the stacks: with 3 of them it becomes -3, while -1 takes just one.
        buffer->UpdateBuffer(*this, number == 0 ? -buffer->num : number);
        if (buffer->num == 0) RemoveBuffer(buffer);
    }
    mBattle.GameQueue().RefreshCardUI();
}

// Taken by value, so that the buffer survives its own erasure and can still be passed on to the
// clearing step.
void PlayerData::RemoveBuffer(BufferPtr buffer) {
    // A buffer that has already left the list stops here, so its clearing effects do not run a
    // second time.
    if (std::erase(bufferList, buffer) == 0) return;
    ProcessBuffer(BufferParse::ClearBufferActionBuffers({std::move(buffer)}));
    UpdateProperty();
}

void PlayerData::ProcessBuffer(const BufferList& buffers, PlayerData* target) {
    for (const BufferPtr& buffer : buffers) {
        // Counted before the trigger, so the first firing already reads 1 during its own effect.
        ++MRoundBufferTriggeredTimes[buffer->ID];
        buffer->TriggerBuffer(*this, target ? *target : Opponent());
    }
}

std::vector<WeaponData> PlayerData::GetWeaponList(bool containHide) const {
    // A copy: changes to the result do not reach the fighter's own artifacts.
    std::vector<WeaponData> weapons = Property.Weapons;
    if (!containHide) std::erase_if(weapons, [](const WeaponData& weapon) { return weapon.IsHide; });
    return weapons;
}

void PlayerData::TriggerWeapon(TriggerEnum trigger) {
    // All artifacts count the moment before any of them is tested for a full charge.
    for (WeaponData& weapon : Property.Weapons) weapon.TriggerWeapon(trigger);
    FireWeapon(WeaponTriggerEnum::AccumFull);
}

void PlayerData::FireWeapon(int mask) {
    for (WeaponData& weapon : Property.Weapons) {
        // The action refers to the element itself, so Property.Weapons must not grow or shrink
        // until the resolution is over.
        if (weapon.CanTrigger(mask) && weapon.IsActive()) Register(MakeUseWeaponAction(weapon), *this, Opponent());
        // Counted after the test above, and for artifacts that did not fire too. A charge filled
        // here waits for a later call with AccumFull.
        if (mask & WeaponTriggerEnum::BattleStart) weapon.TriggerWeapon(TriggerEnum::StartBattle);
    }
}

void PlayerData::UseItems(int useType) {
    for (const ItemData& item : Property.items) {
        // An entry queues one use whatever its number, so 3 of an item still give one action.
        // Nothing is subtracted here; ConsumeItem does that.
        const auto* line = item.number > 0 ? Table<ItemTable>().GetLineById(item.ID) : nullptr;
        if (line && line->useType == useType)
            Register(GetAction(CardActionEnum::UseItem, nullptr), *this, Opponent(), {item.ID});
    }
}

void PlayerData::ConsumeItem(int id) {
    const auto item = std::ranges::find(Property.items, id, &ItemData::ID);
    // The decrement is part of the condition: 2 becomes 1 and the entry stays, 1 becomes 0 and it
    // is erased. An id that is not carried changes nothing.
    if (item != Property.items.end() && --item->number <= 0) Property.items.erase(item);
}

}  // namespace dusk

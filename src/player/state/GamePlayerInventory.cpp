/*
 * Keeps what the player carries: the deck, artifacts, items and numeric properties. The deck is a
 * plain list of card ids in which copies may repeat, so a card is addressed by its position, and
 * changes of its size are published through UpdateCardPile. Artifacts are held both as ids and as
 * WeaponData, and the two lists have to change together. Properties are id and number pairs that
 * AddProperty creates on first use.
 */
#include "engine/core/Log.h"
#include "player/state/GamePlayer.h"
#include "tables/ArtifactTables.h"
#include "tables/CardTables.h"

#include <algorithm>

namespace dusk {
namespace {

// The All filter passes before the table lookup, so it also keeps ids without a table row. The
// other filters reject such ids, and an unknown filter value rejects every card.
bool PassesFilter(int cardID, int filter) {
    if (filter == CardPileFilter::All) return true;
    const auto* card = Table<CardInfoTable>().GetLineByID(cardID);
    if (!card) return false;

    // The two constants share a value but are compared with different columns, cardType and
    // TipsType.
    constexpr int NeverUpgradedType = 4;
    constexpr int TarotTipsType = 4;
    const bool upgradable = card->upgradeId > 0 && card->cardType != NeverUpgradedType;
    const bool tarot = card->TipsType == TarotTipsType;
    switch (filter) {
        case CardPileFilter::Upgradable: return upgradable;
        case CardPileFilter::NotTarot: return !tarot;
        case CardPileFilter::UpgradableNotTarot: return upgradable && !tarot;
        default: return false;
    }
}

bool IsIndexOf(const std::vector<int>& deck, int index) { return index >= 0 && index < std::ssize(deck); }

}  // namespace

// Gives pairs of deck position and card id: a deck of 11, 12, 11 under All yields (0, 11), (1,
// 12), (2, 11). The position is that in the whole deck, not in the filtered result, so it fits
// ReplaceCard and RemoveCardByIndex until the deck next changes.
std::vector<std::pair<int, int>> GamePlayer::GetCardPile(int type) const {
    const std::vector<int>& deck = PlayerData().CardPileList;
    std::vector<std::pair<int, int>> cards;
    for (int index = 0; index < std::ssize(deck); ++index)
        if (PassesFilter(deck[index], type)) cards.emplace_back(index, deck[index]);
    return cards;
}

void GamePlayer::AppendCard(int cardID) {
    mListCardPile().push_back(cardID);
    UpdateCardPile();
}

void GamePlayer::AddIntoCardPile(std::vector<int> cards) {
    for (int card : cards) AppendCard(card);
}

void GamePlayer::InsertCard(int index, int cardID) {
    std::vector<int>& deck = mListCardPile();
    // An iterator outside the deck would be undefined behaviour, so with five cards an index of -3
    // inserts at the front and 9 at the end.
    deck.insert(deck.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(deck)), cardID);
    UpdateCardPile();
}

void GamePlayer::ReplaceCard(int index, int newCardID) {
    // The size stays the same, so there is no count to publish.
    if (IsIndexOf(mListCardPile(), index)) mListCardPile()[index] = newCardID;
}

// Cards behind the removed one move down by one. To remove several by position, go from the
// highest index to the lowest.
void GamePlayer::RemoveCardByIndex(int index) {
    std::vector<int>& deck = mListCardPile();
    if (IsIndexOf(deck, index)) deck.erase(deck.begin() + index);
    UpdateCardPile();
}

void GamePlayer::RemoveFromeCardPile(int cardID) {
    const std::vector<int>& deck = mListCardPile();
    // Only the first copy goes. If there is none, the distance equals the deck size, which
    // RemoveCardByIndex ignores as out of range.
    RemoveCardByIndex(static_cast<int>(std::ranges::find(deck, cardID) - deck.begin()));
}

void GamePlayer::UpdateCardPile() { CardPileCount.Set(static_cast<int>(mListCardPile().size())); }

std::vector<int> GamePlayer::GetArtifactPlies(bool isShowHide) const {
    std::vector<int> ids;
    for (const WeaponData& artifact : PlayerData().ArtifactList)
        if (isShowHide || !artifact.IsHide) ids.push_back(artifact.ID);
    return ids;
}

// An id already held or missing from the table changes nothing. Otherwise both lists and the count
// are updated before RefreshDispatch, so that it sees the new artifact.
void GamePlayer::AddArtifact(int id) {
    if (std::ranges::count(mArtifactIDList(), id)) return;
    if (!Table<ArtifactTable>().GetLineByID(id)) {
        Log::Error("GamePlayer.AddArtifact: there is no artifact {}", id);
        return;
    }
    PlayerData().ArtifactIDList.push_back(id);
    GetArtifacts().emplace_back(id);
    ArtifactCount.Set(static_cast<int>(GetArtifacts().size()));
    RefreshDispatch();
}

void GamePlayer::AddArtifactRange(std::vector<int> ids) {
    for (int id : ids) AddArtifact(id);
}

void GamePlayer::TriggerArtifact(TriggerEnum trigger) {
    // The loop walks the live list, so a trigger must not add or remove artifacts meanwhile.
    for (WeaponData& artifact : GetArtifacts()) artifact.TriggerWeapon(trigger);
}

void GamePlayer::UpdateArtifacts(std::vector<WeaponData> weapons) {
    GetArtifacts() = std::move(weapons);
    // Passing true keeps the ids of hidden artifacts in the list too.
    PlayerData().ArtifactIDList = GetArtifactPlies(true);
}

// The collection hands over all its artifacts again at every change, so an id held already is not added twice.
void GamePlayer::AddTarotArtifactRange(const std::vector<int>& ids) {
    // This list belongs to the profile, not to the run. BuildRun adds its artifacts to each new
    // run.
    std::vector<int>& held = GameData().TarotArtifactList;
    for (int id : ids)
        if (!std::ranges::count(held, id)) held.push_back(id);
}

void GamePlayer::AddItem(int id, int numb) {
    std::vector<ItemData>& items = GetItems();
    if (const auto held = std::ranges::find(items, id, &ItemData::ID); held != items.end())
        held->number += numb;
    else
        items.push_back({id, numb});
}

// The pointer leads into the vector, so it must not be kept across an insertion, which may move
// the elements.
PropertyConfig* GamePlayer::GetPropertyInternal(int id) {
    std::vector<PropertyConfig>& properties = PlayerData().Properties;
    const auto found = std::ranges::find(properties, id, &PropertyConfig::ID);
    return found == properties.end() ? nullptr : &*found;
}

bool GamePlayer::ContainsProperty(int id) const {
    return std::ranges::count(PlayerData().Properties, id, &PropertyConfig::ID) > 0;
}

int GamePlayer::GetProperty(int id) const {
    for (const PropertyConfig& property : PlayerData().Properties)
        if (property.ID == id) return property.Num;
    return 0;
}

// Adds val to the number held rather than replacing it, and ignores an id that has no entry.
void GamePlayer::UpdateProperty(int id, int val) {
    if (PropertyConfig* property = GetPropertyInternal(id)) property->Num += val;
}

void GamePlayer::InsertProperty(int id, int val) {
    if (!ContainsProperty(id)) PlayerData().Properties.push_back({id, val});
}

void GamePlayer::AddProperty(int id, int val) {
    // A new entry starts at 0 because the next line adds val in either case: adding 5 gives 5 for
    // a new id and 8 where 3 was held. Inserting val itself would count it twice.
    InsertProperty(id, 0);
    UpdateProperty(id, val);
    RefreshDispatch();
}

int GamePlayer::GetDynamciAndArtifactProperty(int id) const {
    return GetProperty(id) + Util::GetArtifactProperty(id, PlayerData().ArtifactList);
}

int GamePlayer::GetTotalProperty(int id) const {
    switch (static_cast<AttrEnum>(id)) {
        case AttrEnum::MaxHP: return MaxHP;
        case AttrEnum::MaxSP: return SP;
        case AttrEnum::Power: return Strength();
        case AttrEnum::Agility: return Agility();
        case AttrEnum::Intelligence: return Intelligence();
        case AttrEnum::Survival: return Survival();
        case AttrEnum::Charm: return Charm();
        case AttrEnum::Lucky: return Luck();
        // Ids without a case of their own return the stored number alone, without the artifacts'
        // share that GetDynamciAndArtifactProperty adds.
        default: return GetProperty(id);
    }
}

}  // namespace dusk

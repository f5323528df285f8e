/*
 * Keeps the unlocked and upgraded tarots, derives the collection reward from their counts, and
 * draws cards by weight. Stored data enters through `RefreshDict` and new cards through
 * `AddIntoTarotCard`; both keep the dictionary and the list of upgraded ids in step.
 * `CalcCollectReward` then turns the two counts into a level and hands it to the player. The draws
 * only read the collection: they return card ids, and adding a chosen card is a separate call.
 */
#include "player/state/TarotManager.h"

#include "framework/core/Random.h"
#include "player/state/GamePlayer.h"
#include "player/state/WallClock.h"
#include "tables/ConstantTable.h"

#include <algorithm>
#include <ranges>

namespace dusk {
namespace {

using Line = TarotGrowthTable::Line;

// A tarot's `Type`.
constexpr int Collectible = 1;
constexpr int HeldByEveryone = 2;

// A reward row's `NeedLv`.
constexpr int CountsUnlocked = 1;
constexpr int CountsUpgraded = 2;

/// A tarot without a card for the role has card 0 and no weight.
TarotGrowthTable::RoleCard CardOf(const Line& line, TarotRole role) {
    const auto* card = line.CardOf(role);
    return card ? *card : TarotGrowthTable::RoleCard{};
}

Lines<Line> AllTarots() {
    Lines<Line> lines;
    for (const Line& line : Table<TarotGrowthTable>().table) lines.push_back(&line);
    return lines;
}

/// One weighted pick, removed from the pool. Null when nothing has a weight.
const Line* TakeByWeight(Lines<Line>& pool, auto weightOf) {
    int sum = 0;
    for (const Line* line : pool) sum += weightOf(*line);
    if (sum <= 0) return nullptr;

    // The roll walks down the pool until the weights use it up. With weights 3, 0 and 2 the sum is
    // 5, and a roll of 4 leaves 1, then 1, then -1, so the third line is taken. A weight of 0
    // cannot use up a positive roll, so such a line is not picked.
    auto roll = static_cast<int>(Util::RandomRange(1, sum));
    for (const Line* line : pool) {
        roll -= weightOf(*line);
        if (roll > 0) continue;
        std::erase(pool, line);
        return line;
    }
    return nullptr;
}

bool IsUpgradePhase(size_t heldCount) {
    return static_cast<int>(heldCount) >= Table<ConstantTable>().GetParam(ConstantTable::BaseTarotCount);
}

/// The card that a draw outside a run would give for a tarot, or 0 when it has none to give.
int DrawableCard(const Line& line, TarotRole role, const std::vector<int>& held) {
    const auto cards = CardOf(line, role);
    // The phase decides which card is tested against those held, so a tarot whose base card is
    // held can be drawn again once upgrades begin.
    const int card = IsUpgradePhase(held.size()) ? cards.CardUpID : cards.CardID;
    return line.Type == Collectible && !std::ranges::count(held, card) ? card : 0;
}

}  // namespace

bool TarotManager::IsCurHightTarot() const { return IsUpgradePhase(mTarotDict.Count()); }

bool TarotManager::IsContainTarot(int cardID) const {
    const Line* line = Table<TarotGrowthTable>().GetLineByCardID(cardID, TarotRole::RoleA);
    // After an upgrade the dictionary holds the new card, so the base card of a collectible tarot
    // no longer matches.
    return line && (line->Type == HeldByEveryone || mTarotDict.GetOr(line->ID) == cardID);
}

void TarotManager::RefreshDict(const OrderedMap<int, int>& tarotDict) {
    for (const auto& [id, card] : tarotDict) {
        const Line* line = Table<TarotGrowthTable>().GetLineByID(id);
        if (!line || mTarotDict.ContainsKey(id)) continue;
        mTarotDict.Add(id, card);
        // Whether a tarot is upgraded is worked out from its card: one other than the base card
        // counts. The reward is not recalculated here.
        if (card != CardOf(*line, TarotRole::RoleA).CardID) mUpgraded.push_back(id);
    }
}

void TarotManager::AddIntoTarotCard(int id, int cardID, bool isCalc) {
    // Must come before the write below, after which the id would always be found. The second test
    // keeps an id from being counted twice.
    if (mTarotDict.ContainsKey(id) && !std::ranges::count(mUpgraded, id)) mUpgraded.push_back(id);
    mTarotDict[id] = cardID;
    if (isCalc) CalcCollectReward();
}

void TarotManager::AddIntoTarotCards(const std::vector<int>& cardIDs) {
    for (int card : cardIDs)
        if (const Line* line = Table<TarotGrowthTable>().GetLineByCardID(card, TarotRole::RoleA))
            AddIntoTarotCard(line->ID, card, false);
    CalcCollectReward();
}

void TarotManager::CleanData() {
    mTarotDict.Clear();
    mUpgraded.clear();
}

int TarotManager::TarotRewardLv() const {
    // Read from the end, so the first row met is the furthest one. With rows that need 5 unlocked,
    // 10 unlocked and 3 upgraded, holding 12 with 1 upgraded fails the third row and gives the ID
    // of the second.
    for (const auto& row : Table<TarotCollectRewardTable>().Datas() | std::views::reverse) {
        if (row.NeedLv == CountsUpgraded && HightTarotCount() >= row.LvNeedCount) return row.ID;
        if (row.NeedLv == CountsUnlocked && LowTarotCount() >= row.LvNeedCount) return row.ID;
    }
    return 0;
}

void TarotManager::CalcCollectReward() {
    const int level = TarotRewardLv();
    // Set before `UpdatePlayerAttrID`, which reads the level back from the player.
    mPlayer.SetTarotRewardLv(level);
    UpdatePlayerAttrID();

    // Rebuilt from nothing on each call, because levels add up: level 2 grants the artifacts of
    // the rows with ID 1 and 2.
    mTarotArtifacts.clear();
    for (const auto& row : Table<TarotCollectRewardTable>().Datas())
        if (row.ID <= level) std::ranges::copy(row.GainArtifacts, std::back_inserter(mTarotArtifacts));
    mPlayer.AddTarotArtifactRange(mTarotArtifacts);
}

void TarotManager::UpdatePlayerAttrID() {
    if (mPlayer.TarotRewardLv() <= 0) return;
    if (const auto* row = Table<TarotCollectRewardTable>().GetLineByID(mPlayer.TarotRewardLv()))
        mPlayer.UpdatePlayerAttrID(row->AttrReplace);
}

std::vector<int> TarotManager::GetUnActiveTarotCardIDs() const {
    const std::vector<int> held = mTarotDict.Values();
    std::vector<int> cards;
    for (const Line* line : AllTarots())
        if (const int card = DrawableCard(*line, TarotRole::RoleA, held)) cards.push_back(card);
    return cards;
}

std::vector<int> TarotManager::GetUnActiveLowerTarotCardIDs() const {
    return IsCurHightTarot() ? std::vector<int>() : GetUnActiveTarotCardIDs();
}

std::vector<int> TarotManager::OutsideTarotByProbility(int needCount, TarotRole tarotRole) const {
    Util::SetRandomSeed(WallClock::LocalDateTime());
    std::vector<int> held = mTarotDict.Values();
    std::vector<int> cards;
    for (int pick = 0; pick < needCount; ++pick) {
        // Rebuilt for each pick, because a pick may complete the base set: with a base count of 10
        // and 9 held, the first pick gives a base card and the second an upgrade. What was already
        // drawn is excluded through `held`.
        Lines<Line> pool = AllTarots();
        const Line* line = TakeByWeight(
            pool, [&](const Line& tarot) { return DrawableCard(tarot, tarotRole, held) ? tarot.GainProbability : 0; });
        if (!line) break;
        // Has to run before the push below, since a card found in `held` yields 0.
        cards.push_back(DrawableCard(*line, tarotRole, held));
        held.push_back(cards.back());
    }
    return cards;
}

std::vector<int> TarotManager::BattleFirstTarotByProbability() const {
    Lines<Line> pool = AllTarots();
    std::vector<int> offers;
    const auto commonWeight = [](const Line& line) {
        return line.Type == HeldByEveryone ? CardOf(line, TarotRole::RoleA).DrawProbability : 0;
    };
    if (const Line* first = TakeByWeight(pool, commonWeight)) offers.push_back(OfferedCard(*first));
    DrawOffers(std::move(pool), 2, TarotRole::RoleA, offers);
    return offers;
}

std::vector<int> TarotManager::BattleTarotByProbability(int needCount, TarotRole tarotRole) const {
    std::vector<int> offers;
    DrawOffers(AllTarots(), needCount, tarotRole, offers);
    return offers;
}

int TarotManager::OfferedCard(const Line& line) const {
    return mTarotDict.GetOr(line.ID, CardOf(line, TarotRole::RoleA).CardID);
}

// The pool is this call's own, and each pick leaves it, so no tarot is offered twice. Fewer than
// `count` offers are added when the weights run out.
void TarotManager::DrawOffers(Lines<Line> pool, int count, TarotRole role, std::vector<int>& offers) const {
    for (int pick = 0; pick < count; ++pick)
        if (const Line* line =
                TakeByWeight(pool, [role](const Line& tarot) { return CardOf(tarot, role).DrawProbability; }))
            offers.push_back(OfferedCard(*line));
}

}  // namespace dusk

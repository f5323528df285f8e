/*
 * Keeps four logs of a battle, for attacks, blows, HP losses and played cards, and answers
 * questions by scanning them. `Record` only appends and stamps each entry with the current round,
 * so `currentRound` must be right before something is recorded. Entries point to their fighter and
 * are matched by address, so a fighter must not move or be replaced while the board is in use.
 */
#include "battle/rules/BoardManager.h"

#include "battle/rules/BattleSettings.h"
#include "battle/rules/PlayerData.h"
#include "map/model/MapController.h"

namespace dusk {

void BoardManager::Record(Records& records, const PlayerData& player, int value, int cardIndex) {
    records.push_back({&player, BattleSettings::Instance().currentRound, value, cardIndex});
}

template <class Counts>
int BoardManager::Sum(const Records& records, const PlayerData& player, int length, Counts counts) {
    const int round = BattleSettings::Instance().currentRound;
    int sum = 0;
    for (const BoardItem& item : records) {
        // In round 5 a `length` of 2 takes rounds 4 and 5: 5 - 4 is less than 2, but 5 - 3 is not.
        // A `length` of 0 takes nothing.
        if (item.Player == &player && round - item.Round < length && counts(item)) sum += item.Val;
    }
    return sum;
}

int BoardManager::GetHistoryAttack(const PlayerData& player, int length, int cardIndex) const {
    return Sum(mAttacks, player, length,
               [=](const BoardItem& item) { return cardIndex == -1 || item.RoundIndex < cardIndex; });
}

int BoardManager::GetBeHitNumber(const PlayerData& player, int length, int param) const {
    // The -1 differs from 0, so `NotBeHitLastBuffers`, which tests for 0, does not fire before
    // enough rounds have passed.
    if (BattleSettings::Instance().currentRound < length) return -1;
    return Sum(mRoundBeHits, player, length, [&](const BoardItem& item) {
        return param == 0 || (param == 1 && GetPlayedCards(player.Opponent(), item.Round, CardType::Attack) > 0);
    });
}

int BoardManager::GetLoseHp(const PlayerData& player, int length) const {
    return Sum(mHpLosses, player, length, [](const BoardItem&) { return true; });
}

int BoardManager::GetPlayedCards(const PlayerData& player, int round, int type) const {
    return static_cast<int>(std::ranges::count_if(mPlayedCards, [&](const BoardItem& item) {
        return item.Player == &player && item.Round == round && item.Val == type;
    }));
}

int BoardManager::GetHighestDamage() const {
    int highest = 0;
    for (const BoardItem& item : mAttacks) {
        if (item.Player->IsHero()) highest = std::max(highest, item.Val);
    }
    return highest;
}

bool BoardManager::IsNoInjury(bool isBossNoInjury) const {
    const MapPointPtr point = isBossNoInjury ? MapController::Instance().GetUsingPointData() : nullptr;
    // Without a map point the boss test is skipped and the HP records alone decide.
    if (point && point->GetPointType() != MapPointType::Boss) return false;
    return std::ranges::none_of(mHpLosses, [](const BoardItem& item) { return item.Player->IsHero(); });
}

}  // namespace dusk

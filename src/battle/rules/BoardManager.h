#pragma once

#include <vector>

namespace dusk {

class PlayerData;

/// The history of one battle. A `length` is a window of rounds that ends with the present one.
class BoardManager {
public:
    /// `cardIndex` is the attacking card's place among the plays of its turn.
    void RecordAttack(const PlayerData& player, int value, int cardIndex) {
        Record(mAttacks, player, value, cardIndex);
    }
    void RecoardBeHit(const PlayerData& player, int number) { Record(mRoundBeHits, player, number); }
    void RecordLoseHp(const PlayerData& player, int lost) { Record(mHpLosses, player, lost); }
    void RecoardPlayedCard(const PlayerData& player, int cardType) { Record(mPlayedCards, player, cardType); }

    /// The damage of the attacks made with cards played before `cardIndex`; with -1, of all.
    int GetHistoryAttack(const PlayerData& player, int length, int cardIndex) const;
    /// -1 before round `length`. `param` 0 counts every round, and 1 those in which the opponent played an attack.
    int GetBeHitNumber(const PlayerData& player, int length, int param) const;
    int GetLoseHp(const PlayerData& player, int length) const;
    int GetPlayedCards(const PlayerData& player, int round, int type) const;

    /// The hero's greatest hit.
    int GetHighestDamage() const;
    /// Whether no blow has reached the hero, not even a blocked one. With `isBossNoInjury`, only in a boss's battle.
    bool IsNoInjury(bool isBossNoInjury) const;

private:
    struct BoardItem {
        const PlayerData* Player;
        int Round;
        int Val;
        int RoundIndex;
    };
    using Records = std::vector<BoardItem>;

    static void Record(Records& records, const PlayerData& player, int value, int cardIndex = 0);
    template <class Counts>
    static int Sum(const Records& records, const PlayerData& player, int length, Counts counts);

    Records mAttacks, mRoundBeHits, mHpLosses, mPlayedCards;
};

}  // namespace dusk

#pragma once

#include <map>

#include "battle/rules/HeadlessBattle.h"
#include "support/engine/EngineTest.h"

namespace dusk {

/// A battle with no view, on a few small tables. The hero has 50 of 100 HP, 3 SP and 20 gold, and draws nothing; the
/// monster has 80 of 100 HP, and plays the card `kMove` each turn.
class RulesTest : public EngineTest {
protected:
    /// Function rows: an action id, then its parameters.
    using Rows = std::vector<std::vector<int>>;

    // Cards. The subject is an attack that goes to the status pile, so that playing it changes no pile that is watched.
    static constexpr int kSubject = 10, kStrike = 11, kBetterStrike = 12, kGuard = 13, kFree = 14, kMove = 20;
    // Buffers. Besides these, each attribute's id is that of a buffer which adds 1 to it for each stack.
    static constexpr int kBuff = 1, kDebuff = 2, kMark = 3, kTested = 9;
    // Function lines. `kMarking` gives a stack of `kMark`, which cannot be purged.
    static constexpr int kCost = 1, kHeld = 2, kMarking = 90, kEffect = 91;

    /// Drops any battle, and starts one that waits for the hero's first card.
    /// `tested` and `subject` are more JSON fields for those two lines.
    void Start(std::string_view tested = "", std::string_view subject = "");
    void SetRows(int lineID, const Rows& rows);
    CardPtr Deal(int cardID, CardCountry pile = CardCountry::InHand, int count = 1);
    void Play(const CardPtr& card);
    /// Plays a new subject with these rows.
    void Play(const Rows& rows);
    /// Runs to the hero's next turn, or to the end of the battle.
    void EndTurn(const Rows& monstersMove = {});
    /// Adds a buffer, and resolves what that sets off.
    void Give(PlayerData& fighter, int bufferID, int stacks);

    /// What `action` changed, with the new values, in the order: hp, sp, block, gold, hand, draw, discard, exiled and
    /// the buffers by id; the hero first. For example "sp=2 #3=1 foe.hp=74".
    std::string Changes(const std::function<void()>& action);

    PlayerData& Hero() const { return mBattle->Hero(); }
    PlayerData& Foe() const { return mBattle->Monster(); }

    BattleSetup mSetup{
        .hero = {.NowHp = 50, .MaxHp = 100, .NowSp = 3, .MaxSp = 3, .Gold = 20, .MosterKilled = 4},
        .monster = PropertyData{.NowHp = 80, .MaxHp = 100, .NowSp = 2, .MaxSp = 2, .draw_card = 100, .ConfigID = 1}};
    std::unique_ptr<IBattleStage> mStage = std::make_unique<IBattleStage>();
    std::unique_ptr<GameController> mBattle;

private:
    std::map<int, Rows> mFunctions;
};

}  // namespace dusk

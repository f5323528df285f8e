#pragma once

#include "battle/rules/BattleSetup.h"
#include "battle/rules/BoardManager.h"
#include "battle/rules/CardController.h"
#include "battle/rules/CardUIManager.h"
#include "battle/rules/IBattleStage.h"

namespace dusk {

/// The root of one battle: the two fighters, the turn order, the state machines and the display queue.
/// Its owner calls `Update` each frame. Destroying it drops every step that has not played.
class GameController : public Object {
public:
    /// Shuffles the deck with the random source as it stands. The set-up must have a monster, and the stage must
    /// outlive the controller.
    GameController(BattleSetup setup, IBattleStage& stage);
    ~GameController() override;

    void Update(float delta);

    IBattlePresenter& GameQueue() const { return *mQueue; }
    IBattleStage& Stage() const { return mStage; }
    CardUIManager& CardUI() { return mCardUI; }
    BoardManager& Board() { return mBoard; }
    CardController& Rules() { return mRules; }

    /// The hero, then the monster.
    const std::array<PlayerPtr, 2>& Players() const { return mPlayers; }
    PlayerData& Hero() const { return *mPlayers[0]; }
    PlayerData& Monster() const { return *mPlayers[1]; }
    PlayerData& GetPlayerByType(PlayerData::PlayerType type) const { return *mPlayers[static_cast<int>(type)]; }
    PlayerData& GetOtherPlayer(const PlayerData& my) const { return my.IsHero() ? Monster() : Hero(); }
    int MonsterID() const { return Monster().ConfigID(); }

    /// The acting fighter; null between rounds.
    PlayerData* GetCurRoundPlayer() const { return mPlayerPriority.empty() ? nullptr : mPlayerPriority.front(); }
    int PlayerLeft() const { return static_cast<int>(mPlayerPriority.size()); }
    void RemoveRunningPlayer(const PlayerData& player);
    void StartRound();
    /// Ends the acting fighter's turn.
    void playerControllEnd();

    /// The view's way in: the card is played once everything before it has been shown.
    void PlayCardFromHand(CardPtr card) { mQueue->PlayerCard(std::move(card)); }
    /// Resolves a card at once.
    void UseCard(const CardPtr& card, PlayerData& source, PlayerData& target) { mRules.UseCard(source, target, card); }

    StateID CurrentStateID() const { return mFsm.CurrentStateID(); }
    bool IsRunning() const;
    bool IsOver() const;
    BattleResultEnum winFlag() const { return mWinFlag; }
    void StartBattle();
    /// Only the first end counts.
    void EndBattle(BattleResultEnum win);
    /// Raises the fallen hero with the share of HP that the tables give, and lets the battle go on.
    void BattleOverRevive();

    /// Set by the dialogue window after its last line.
    bool chatFinished = false;

private:
    void UpdateCardPile(std::vector<int> deck);

    IBattleStage& mStage;
    std::array<PlayerPtr, 2> mPlayers;
    std::vector<PlayerData*> mPlayerPriority;
    CardUIManager mCardUI;
    BoardManager mBoard;
    CardController mRules{*this};
    BattleMachine mFsm;
    BattleResultEnum mWinFlag = BattleResultEnum::None;
    /// Last, so that its steps end before anything that they point at.
    std::unique_ptr<IBattlePresenter> mQueue;
};

/// The running battle; empty outside one.
Ref<GameController> CurrentBattle();

}  // namespace dusk

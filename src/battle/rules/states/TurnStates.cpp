/*
 * Takes one fighter through its turns: waiting, opening the turn, acting and ending it. WaitState
 * watches for the fighter to become the battle's current one, and ActionState drives its input
 * until playerControl is cleared. AfterActionState then either starts another turn or takes the
 * fighter off the running players and goes back to waiting. The two timed states hold on until a
 * least time has passed and the battle's shared queue is empty.
 */
#include "battle/rules/BattleSettings.h"
#include "battle/rules/GameController.h"
#include "battle/rules/states/BattleState.h"

namespace dusk {

namespace {

using Decision = std::optional<Transition>;

class TurnState : public BattleState {
public:
    TurnState(StateID id, PlayerData& player) : BattleState(id), mPlayer(player) {}

protected:
    IBattlePresenter& Queue() const { return mPlayer.Battle().GameQueue(); }
    PlayerData& mPlayer;
};

/// Lasts a least time, and until everything has been shown.
class TimedState : public TurnState {
public:
    using TurnState::TurnState;
    void Act(float delta) override { mLastTime += delta; }

protected:
    bool IsOver(float minTime) const { return mLastTime >= minTime && Queue().Empty(); }
    // Not reset by this class: a derived state has to zero it on entry, or its second turn would
    // start with the time of the first.
    float mLastTime = 0;
};

struct WaitState final : TurnState {
    using TurnState::TurnState;
    void DoBeforeEntering() override { mLetPlayerAction = false; }
    // Worked out anew in each frame and read by the next Reson, so the turn opens one frame after
    // the fighter becomes current.
    void Act(float) override { mLetPlayerAction = mPlayer.Battle().GetCurRoundPlayer() == &mPlayer; }
    Decision Reson() override { return mLetPlayerAction ? Decision(Transition::EnterBeforeAction) : std::nullopt; }

    bool mLetPlayerAction = false;
};

struct BeforeActionState final : TimedState {
    using TimedState::TimedState;
    void DoBeforeEntering() override {
        mLastTime = 0;
        mPlayer.BeforeActionInit();
        const int round = BattleSettings::Instance().currentRound;
        // Left out only for the hero in round 1; the monster gets it in round 1 too.
        if (!mPlayer.IsHero() || round != 1) Queue().ShowBoardInfo(mPlayer, round);
        Queue().StartRound(mPlayer);
    }
    Decision Reson() override {
        return IsOver(BattleSettings::Instance().StartRoundMinTime) ? Decision(Transition::EnterAction) : std::nullopt;
    }
};

struct ActionState final : TurnState {
    using TurnState::TurnState;
    void DoBeforeEntering() override {
        // Set before the input is told. If the input gives up control at once, that stands; in the
        // other order it would be overwritten and the turn would go on.
        mPlayer.RuntimeProperty.playerControl = true;
        mPlayer.input->BeforeAction();
        Queue().ShowPlayerEndRoundBtn(mPlayer);
    }
    void Act(float) override { mPlayer.input->Update(); }
    Decision Reson() override {
        return mPlayer.RuntimeProperty.playerControl ? std::nullopt : Decision(Transition::EnterAfterAction);
    }
    void DoBeforeLeaving() override { mPlayer.input->AfterAction(); }
};

struct AfterActionState final : TimedState {
    using TimedState::TimedState;
    void DoBeforeEntering() override {
        mLastTime = 0;
        Queue().EndRound(mPlayer);
    }
    Decision Reson() override {
        if (!IsOver(BattleSettings::Instance().EndRoundMinTime)) return std::nullopt;
        return TakesAnotherTurn() ? Transition::EnterBeforeAction : Transition::EnterWait;
    }
    // Asks the same question as Reson, and both answers must agree. If RestartRound were cleared
    // in between, the fighter would leave the running players while starting another turn.
    void DoBeforeLeaving() override {
        if (!TakesAnotherTurn()) mPlayer.Battle().RemoveRunningPlayer(mPlayer);
    }
    /// With the monster dead no turn start resolves, so nothing would ever clear the flag.
    bool TakesAnotherTurn() const {
        return mPlayer.RuntimeProperty.RestartRound && !mPlayer.Battle().Rules().IsBossDeath();
    }
};

}  // namespace

// The states form a ring without an end: between its turns a fighter rests in Wait, and only
// AfterAction has a choice of exits.
void AddTurnStates(BattleMachine& machine, PlayerData& player) {
    using enum StateID;
    using enum Transition;
    machine.Add<WaitState>(StateID::Wait, player, {{EnterBeforeAction, BeforeAction}});
    machine.Add<BeforeActionState>(BeforeAction, player, {{EnterAction, Action}});
    machine.Add<ActionState>(Action, player, {{EnterAfterAction, AfterAction}});
    machine.Add<AfterActionState>(AfterAction, player, {{EnterWait, StateID::Wait}, {EnterBeforeAction, BeforeAction}});
}

}  // namespace dusk

/*
 * Leads a battle from loading through its rounds to the result, as states over one GameController.
 * Reson picks the exit and Act does the work; as the machine asks Reson first, a flag set in Act
 * counts from the next frame. After the opening, the machine circles through StartRound,
 * PlayerAction and EndRound until the battle is over. QueueEmpty makes a state wait until the
 * queued presentation has played.
 */
#include "battle/rules/GameController.h"
#include "battle/rules/actions/Action.h"
#include "battle/rules/states/BattleState.h"

namespace dusk {

namespace {

using Decision = std::optional<Transition>;

class State : public BattleState {
public:
    State(StateID id, GameController& battle) : BattleState(id), mBattle(battle) {}

protected:
    bool QueueEmpty() const { return mBattle.GameQueue().Empty(); }
    GameController& mBattle;
};

struct BeginState final : State {
    using State::State;
    Decision Reson() override { return Transition::Default; }
};

struct LoadResourceState final : State {
    using State::State;
    void DoBeforeEntering() override { mBattle.Stage().InitBattle(); }
    Decision Reson() override { return Transition::ResoucceFinished; }
};

/// One fighter walks in each frame.
struct PrepareState final : State {
    using State::State;
    // EnterNextFighter returns false once nobody is left to enter. With two fighters, the first
    // two calls bring them in, the third sets the flag, and the Reson after that leaves.
    void Act(float) override { mLoadFinish = !mBattle.Stage().EnterNextFighter(); }
    Decision Reson() override {
        if (!mLoadFinish) return std::nullopt;
        // ShowDialogue also opens the dialogue, so it is asked only at the moment of leaving.
        // Without a dialogue, Chat is skipped.
        return mBattle.Stage().ShowDialogue() ? Transition::FinishPrepare : Transition::StartVS;
    }

    bool mLoadFinish = false;
};

struct ChatState final : State {
    using State::State;
    Decision Reson() override { return mBattle.chatFinished ? Decision(Transition::StartVS) : std::nullopt; }
};

/// The versus window stays up by itself while the battle goes on.
struct VSState final : State {
    using State::State;
    void DoBeforeEntering() override { mBattle.Stage().ShowVersus(); }
    Decision Reson() override { return Transition::FinishVS; }
};

struct StartBattleState final : State {
    using State::State;

    void Act(float) override {
        // OpenWindows stands last because it has an effect: it opens what is not showing yet. It
        // is called again in later frames until both windows run, and only then does the opening
        // go ahead.
        if (mFinished || !QueueEmpty() || !mBattle.Stage().OpenWindows(mBattle)) return;
        constexpr int kUsedAtBattleStart = 1;
        // Has a loop of its own so that both fighters are alive before a weapon fires. In a shared
        // loop, the first fighter's weapons would meet an opponent not yet marked alive.
        for (const PlayerPtr& player : mBattle.Players()) player->RuntimeProperty.IsAlive = true;
        for (const PlayerPtr& player : mBattle.Players())
            player->FireWeapon(WeaponTriggerEnum::BattleStart | WeaponTriggerEnum::AccumFull);
        for (const PlayerPtr& player : mBattle.Players()) player->UseItems(kUsedAtBattleStart);
        mBattle.Rules().ProcessCard();
        // Comes after the weapons and items, as they may have changed the HP that it compares.
        Register(GetAction(CardActionEnum::ShowBloodScreen, nullptr), mBattle.Hero(), mBattle.Monster());
        mFinished = true;
    }
    Decision Reson() override {
        // The opening effects can already decide the battle, so IsOver also lets it leave.
        // StartRound then starts no round, and PlayerAction goes on to EndBattle.
        return mFinished && (mBattle.IsRunning() || mBattle.IsOver()) ? Decision(Transition::FinishiStartBattle)
                                                                      : std::nullopt;
    }

    bool mFinished = false;
};

/// With steps still playing no round starts, and the machine comes back here once they have.
struct StartRoundState final : State {
    using State::State;
    void Act(float) override {
        if (QueueEmpty() && !mBattle.IsOver()) mBattle.StartRound();
    }
    // Leaves after a single Act, whether or not that Act started a round.
    Decision Reson() override { return Transition::LetPlayerChoose; }
};

struct PlayerActionState final : State {
    using State::State;
    Decision Reson() override {
        // Checked before the fighters left to move, so a battle decided in the last turn of a
        // round goes to EndBattle and not to EndRound.
        if (mBattle.IsOver()) return Transition::BattleEnd;
        return mBattle.PlayerLeft() == 0 ? Decision(Transition::FinishiRound) : std::nullopt;
    }
};

struct EndRoundState final : State {
    using State::State;
    Decision Reson() override {
        if (mBattle.IsOver()) return Transition::BattleEnd;
        return QueueEmpty() ? Decision(Transition::NextRound) : std::nullopt;
    }
};

/// Only a revive leaves it.
struct EndBattleState final : State {
    using State::State;
    void DoBeforeEntering() override {
        // The same state object is entered again when a revived battle ends once more, so the flag
        // has to be reset for the window to show a second time.
        mShown = false;
        mBattle.Stage().ShowGrey(true);
    }
    void Act(float) override {
        // The exchange is reached only with an empty queue. The first such frame sets the flag and
        // opens the window; later frames do nothing.
        if (QueueEmpty() && !std::exchange(mShown, true)) mBattle.Stage().ShowBattleOver(mBattle.winFlag());
    }

    bool mShown = false;
};

}  // namespace

void AddBattleStates(BattleMachine& machine, GameController& battle) {
    using enum StateID;
    using enum Transition;
    machine.Add<BeginState>(Begin, battle, {{Default, LoadResource}});
    machine.Add<LoadResourceState>(LoadResource, battle, {{ResoucceFinished, Prepare}});
    machine.Add<PrepareState>(Prepare, battle, {{FinishPrepare, Chat}, {StartVS, VS}});
    machine.Add<ChatState>(Chat, battle, {{StartVS, VS}});
    machine.Add<VSState>(VS, battle, {{FinishVS, StartBattle}});
    machine.Add<StartBattleState>(StartBattle, battle, {{FinishiStartBattle, StartRound}});
    machine.Add<StartRoundState>(StartRound, battle, {{LetPlayerChoose, PlayerAction}});
    machine.Add<PlayerActionState>(PlayerAction, battle, {{FinishiRound, EndRound}, {BattleEnd, EndBattle}});
    machine.Add<EndRoundState>(EndRound, battle, {{NextRound, StartRound}, {BattleEnd, EndBattle}});
    // EndBattleState has no Reson of its own and so never takes this exit itself. NextRound has to
    // be performed from outside.
    machine.Add<EndBattleState>(EndBattle, battle, {{NextRound, StartRound}});
}

}  // namespace dusk

#pragma once

#include "engine/core/StateMachine.h"

namespace dusk {

class GameController;
class PlayerData;

// clang-format off
enum class StateID {
    StartRound = 1, PlayerAction, EndRound, LoadResource, Chat, StartBattle, VS, Prepare, Begin, EndBattle,
    Wait = 100, BeforeAction, Action, AfterAction,
};

enum class Transition {
    LetPlayerChoose = 1, FinishiRound, NextRound,
    ResoucceFinished = 5, StartVS, FinishiStartBattle, FinishVS, FinishPrepare, Default, BattleEnd,
    EnterWait = 100, EnterBeforeAction, EnterAction, EnterAfterAction,
};
// clang-format on

/// A state of the battle or of a fighter's turn.
class BattleState : public MachineState<Transition, StateID> {
public:
    using MachineState::MachineState;
    /// Decides whether to leave.
    virtual std::optional<Transition> Reson() { return std::nullopt; }
    virtual void Act(float delta) {}
};

class BattleMachine : public StateMachine<BattleState> {
public:
    StateID CurrentStateID() const { return CurrentState()->ID(); }

    /// The current state decides, and then whichever is current acts: so a state acts in the frame it is entered.
    void Step(float delta) {
        if (const auto transition = CurrentState()->Reson()) PerformTransition(*transition);
        CurrentState()->Act(delta);
    }

    template <class State, class Subject>
    void Add(StateID id, Subject& subject, std::initializer_list<std::pair<Transition, StateID>> exits) {
        BattleState& state = AddState(std::make_unique<State>(id, subject));
        for (const auto& [transition, to] : exits) state.AddTransition(transition, to);
    }
};

/// From the first frame through the rounds to the result.
void AddBattleStates(BattleMachine& machine, GameController& battle);
/// Waiting, starting a turn, acting and ending it.
void AddTurnStates(BattleMachine& machine, PlayerData& player);

}  // namespace dusk

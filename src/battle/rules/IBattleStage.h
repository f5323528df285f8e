#pragma once

#include "battle/rules/IBattlePresenter.h"

namespace dusk {

/// What the battle asks of its scene and windows, outside the display queue. As it stands it is the stage of a battle
/// with no view, on which everything is done at once.
class IBattleStage {
public:
    virtual ~IBattleStage() = default;

    /// Called once, while the controller is being made.
    virtual std::unique_ptr<IBattlePresenter> MakeQueue();

    /// Puts the fighters' views on their anchors, hidden.
    virtual void InitBattle() {}
    /// Lets the next hidden fighter walk in; false when there is none.
    virtual bool EnterNextFighter() { return false; }
    /// Opens the monster's dialogue, whose window must set `chatFinished`; false when it has none.
    virtual bool ShowDialogue() { return false; }
    /// Starts the monster's music and opens the versus window.
    virtual void ShowVersus() {}
    /// Opens the battle window, then the card window, which must call `StartBattle`. Asked each frame until true.
    virtual bool OpenWindows(GameController& battle);

    /// A round has begun, and the monster's draw pile holds its intent.
    virtual void StartRound(int round) {}
    virtual void TriggerArtifact(int artifactID, PlayerData::PlayerType owner) {}
    /// On at the end of the battle, and off again after a revive.
    virtual void ShowGrey(bool grey) {}
    virtual void ShowBattleOver(BattleResultEnum result) {}
};

}  // namespace dusk

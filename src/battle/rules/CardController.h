#pragma once

#include "battle/rules/BattleResultEnum.h"
#include "battle/rules/HandCardData.h"

namespace dusk {

class GameController;
class IActionTraverse;
class WanderContainer;

/// Holds the action tree, and is the one entry of rule resolution. The whole tree resolves at once, depth first:
/// what an action registers runs right after it, before its later siblings.
class CardController : public Object {
public:
    explicit CardController(GameController& battle);
    ~CardController() override;

    /// Plays a card, or starts or ends a turn for the two pseudo cards.
    void UseCard(PlayerData& source, PlayerData& target, const CardPtr& card);
    /// Resolves whatever has been registered.
    void ProcessCard();
    /// Below the running action, or at the top level.
    void AddAction(std::unique_ptr<IActionTraverse> action, bool runningNode);
    bool IsBossDeath() const;

private:
    struct ActionTraverseNode;

    void Traverse(ActionTraverseNode& node, WanderContainer& container);
    bool RegisterMissedFall();

    GameController& mBattle;
    std::unique_ptr<ActionTraverseNode> mRoot;
    ActionTraverseNode* mRunning;
};

namespace BattleUtil {
/// The result when this fighter falls or flees.
BattleResultEnum GetBattleResult(const PlayerData& fighter);
}  // namespace BattleUtil

}  // namespace dusk

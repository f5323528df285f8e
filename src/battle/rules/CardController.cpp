#include "battle/rules/CardController.h"

#include "battle/rules/GameController.h"
#include "battle/rules/actions/Action.h"

namespace dusk {

struct CardController::ActionTraverseNode {
    /// A finished child stays until its parent has finished too.
    bool FindSameActionType(const IActionTraverse& other) const {
        return std::ranges::any_of(children, [&other](const ActionTraverseNode& child) {
            const IActionTraverse& held = *child.action;
            return typeid(held) == typeid(other) || child.FindSameActionType(other);
        });
    }

    ActionPtr action;
    /// A list, since it grows while it is walked.
    std::pmr::list<ActionTraverseNode> children{&ActionMemory()};
};

CardController::CardController(GameController& battle)
    : mBattle(battle), mRoot(std::make_unique<ActionTraverseNode>()), mRunning(mRoot.get()) {}

CardController::~CardController() = default;

void CardController::UseCard(PlayerData& source, PlayerData& target, const CardPtr& card) {
    const int root = card->ID == HandCardData::StartRoundID ? CardActionEnum::StartRound
                     : card->ID == HandCardData::EndRoundID ? CardActionEnum::EndRound
                                                            : CardActionEnum::UseCard;
    if (IsBossDeath()) return;
    Register(GetAction(root, card), source, target);
    ProcessCard();
}

void CardController::ProcessCard() {
    // A resolution has room for one fall. When that fighter revives and the other has died too, the other's follows.
    constexpr int kMostFalls = 8;
    for (int falls = 0; falls < kMostFalls; ++falls) {
        WanderContainer container;
        Traverse(*mRoot, container);
        if (container.BattleEnded || !RegisterMissedFall()) return;
    }
}

bool CardController::RegisterMissedFall() {
    for (const PlayerPtr& player : mBattle.Players()) {
        if (mBattle.IsOver() || player->RuntimeProperty.IsAlive || player->RuntimeProperty.HasFallen) continue;
        Register(GetAction(CardActionEnum::LieDown, nullptr), *player, player->Opponent());
        return true;
    }
    return false;
}

void CardController::Traverse(ActionTraverseNode& node, WanderContainer& container) {
    mRunning = &node;
    if (node.action) Guarded([&] { node.action->Run(container); });
    for (ActionTraverseNode& child : node.children) Traverse(child, container);
    node.children.clear();
    mRunning = mRoot.get();
}

void CardController::AddAction(ActionPtr action, bool runningNode) {
    ActionTraverseNode& parent = runningNode ? *mRunning : *mRoot;
    if (action->AllowMulti() || !parent.FindSameActionType(*action))
        parent.children.emplace_back().action = std::move(action);
}

bool CardController::IsBossDeath() const { return mBattle.Monster().NowHp() <= 0; }

BattleResultEnum BattleUtil::GetBattleResult(const PlayerData& fighter) {
    if (fighter.IsHero()) return BattleResultEnum::Lose;
    // A heal that was queued before the death can leave a dead monster with HP.
    return fighter.NowHp() <= 0 || !fighter.RuntimeProperty.IsAlive ? BattleResultEnum::Win : BattleResultEnum::Escape;
}

}  // namespace dusk

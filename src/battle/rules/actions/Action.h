#pragma once

#include <memory_resource>

#include "battle/rules/BufferData.h"
#include "battle/rules/HandCardData.h"
#include "battle/rules/actions/ActionIDs.h"

namespace dusk {

class GameController;
class IBattlePresenter;
struct WeaponData;
struct ICostParam;
struct IAttackParam;
struct IBlockParam;
struct IBufferParam;

/// The scratch values that the actions of one resolution share.
class WanderContainer {
public:
    /// The SP paid for the card.
    int CostSP = 0;
    /// Added to every later hit.
    int MinusLoseHP = 0;
    /// What the last blow, and the last theft, took.
    int LoseHP = 0;
    int LoseGold = 0;
    /// What block absorbed of the present hit.
    int BlockedHarm = 0;
    bool DoubleCardSkill = false;
    bool DisableCard = false;
    bool Revive = false;
    bool BattleEnded = false;
    CardPtr UsingCard;
};

/// An action's parameters. Those that its maker leaves out are 0.
struct ActionParams {
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0, p7 = 0;
};

inline ActionParams ParamsOf(const ApplyData& row) {
    return {row.param1, row.param2, row.param3, row.param4, row.param5, row.param6, row.param7};
}

/// Where actions and the nodes of the action tree live. Every resolution makes and drops them by the hundred, all on
/// the frame loop, so they come from pools of their own rather than from the general heap.
std::pmr::memory_resource& ActionMemory();

/// One rule effect. It lives for one resolution: made, initialised, registered and then run once by the tree.
class IActionTraverse : protected ActionParams {
public:
    virtual ~IActionTraverse() = default;

    static void* operator new(std::size_t size) { return ActionMemory().allocate(size); }
    static void operator delete(void* action, std::size_t size) { ActionMemory().deallocate(action, size); }

    /// The fighters are null only when a face asks the cost of a card outside battle.
    void Init(PlayerData* source, PlayerData* target, const ActionParams& params);
    virtual void Run(WanderContainer& container) = 0;
    /// When false, it is dropped if another of its class is still held below the node that it would join.
    virtual bool AllowMulti() const { return true; }
    /// When true, it runs after everything else in the resolution.
    virtual bool JoinsRoot() const { return false; }

    // Itself, where it answers that question of a card face (see below), or null. Faces ask on every check of a play,
    // and a cast across to the question would cost more than the answer.
    virtual const ICostParam* CostParam() const { return nullptr; }
    virtual const IAttackParam* AttackParam() const { return nullptr; }
    virtual const IBlockParam* BlockParam() const { return nullptr; }
    virtual const IBufferParam* BufferParam() const { return nullptr; }

protected:
    GameController& Battle() const;
    IBattlePresenter& Queue() const;

    PlayerData* mSource = nullptr;
    PlayerData* mTarget = nullptr;
};

using ActionPtr = std::unique_ptr<IActionTraverse>;

/// The base of the card and system actions.
class AtomAction : public IActionTraverse {
public:
    /// The card on whose behalf it runs: a real one, a pseudo card, or null for artifacts, items and most buffers.
    CardPtr MHoldData;

protected:
    /// Registers another action for the same card, by default between the same fighters.
    void Then(int id, const ActionParams& params = {}) const { Then(id, *mSource, *mTarget, params); }
    void Then(int id, PlayerData& source, PlayerData& target, const ActionParams& params = {}) const;

    // These read 0 without a card.
    int CardID() const { return MHoldData ? MHoldData->ID : 0; }
    int UsedTimes() const { return MHoldData ? MHoldData->UsedTimes : 0; }
    int CardUsedIndex() const { return MHoldData ? MHoldData->CardUsedIndex : 0; }
    /// The stacks of the buffer that runs this row.
    int StackNumber() const { return MHoldData ? MHoldData->stackNumber : 0; }
};

/// The base of the buffers' effects and decays. The source is the buffer's owner.
class BufferAction : public IActionTraverse {
public:
    BufferPtr buffer;
};

// What a card face asks of an action, without running it.

struct ICostParam {
    virtual ~ICostParam() = default;
    virtual int CostSP(bool calculate) const = 0;
};

struct IAttackParam {
    virtual ~IAttackParam() = default;
    virtual int CalHarm() const = 0;
    virtual int CalTimes() const { return 1; }
};

struct IBlockParam {
    virtual ~IBlockParam() = default;
    virtual int BlockVal() const = 0;
};

struct IBufferParam {
    virtual ~IBufferParam() = default;
    virtual int AddNumber() const = 0;
};

/// A new action by id. An unknown id is logged and gives null.
ActionPtr GetAction(int id, CardPtr card);
ActionPtr GetBufferAction(int id, BufferPtr buffer);
/// The artifact must stay where it is until the resolution is over.
ActionPtr MakeUseWeaponAction(WeaponData& weapon);
ActionPtr MakeMoveCardsToDiscardAction(std::vector<CardPtr> cards, bool delay);

/// Initialises the action and puts it into the source's battle's tree. Null is skipped.
void Register(ActionPtr action, PlayerData& source, PlayerData& target, const ActionParams& params = {});

/// Every registered id, ascending.
std::vector<int> ActionIDs();
std::vector<int> BufferActionIDs();

}  // namespace dusk

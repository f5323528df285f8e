#include "battle/rules/BufferParse.h"
#include "battle/rules/actions/ActionRegistry.h"
#include "tables/TableData.h"

namespace dusk {

// The actions that put buffers on fighters and take them off. As a rule p1 is the buffer and p2 the amount.
namespace {

bool Accepts(const PlayerData& receiver, int id) {
    const auto* line = Table<BuffInfoTable>().GetLineByID(id);
    return !line || line->type != 2 || receiver.canAddDeBuffer();
}

void Give(PlayerData& receiver, int id, int stacks) {
    if (Accepts(receiver, id)) receiver.AddBuffer(id, stacks);
}

struct AddSelfBufferAction final : AtomAction {
    void Run(WanderContainer&) override { Give(*mSource, p1, p2); }
};

struct AddEnemyBufferAction final : AtomAction {
    void Run(WanderContainer&) override {
        if (!Accepts(*mTarget, p1)) return;
        mSource->ProcessBuffer(BufferParse::AddBufferToOthersActionsBuffers(mSource->bufferList, p1), mTarget);
        mTarget->AddBuffer(p1, p2);
    }
};

struct AddSelfBufferBySpAction final : AtomAction, IBufferParam {
    const IBufferParam* BufferParam() const override { return this; }
    int AddNumber() const override { return mSource->NowSp() * p2 / 10000; }
    void Run(WanderContainer& container) override { Give(*mSource, p1, container.CostSP * p2 / 10000); }
};

struct AddBufferByUseTimesAction final : AtomAction, IBufferParam {
    const IBufferParam* BufferParam() const override { return this; }
    int AddNumber() const override { return p2 + p3 * UsedTimes(); }
    void Run(WanderContainer&) override { Give(*mSource, p1, AddNumber()); }
};

/// Grows the stacks to the share p2 of what they are.
struct AddJustSelfBufferAction final : AtomAction {
    void Run(WanderContainer&) override {
        if (const int gained = mSource->Stacks(p1) * (p2 - 10000) / 10000; gained > 0) Give(*mSource, p1, gained);
    }
};

/// Gives buffer p3 for the share p2 of the stacks of p1.
struct AddBufferByOtherBufferAction final : AtomAction {
    void Run(WanderContainer&) override { Give(*mSource, p3, mSource->Stacks(p1) * p2 / 10000); }
};

struct AddSelfBufferByBufferAction final : AtomAction {
    void Run(WanderContainer&) override { Give(*mSource, p1, p2 * StackNumber()); }
};

struct AddEnemyBufferByBufferAction final : AtomAction {
    void Run(WanderContainer&) override { Give(*mTarget, p1, p2 * StackNumber()); }
};

/// p1 names a collection to draw the buffer from; there is only the first.
struct AddEnemyBufferByCollectionAction final : AtomAction {
    void Run(WanderContainer&) override {
        constexpr int kDebuffs[] = {100001, 100002, 100003, 100017};
        if (p1 == 1) Give(*mTarget, kDebuffs[Util::RandomRange(0, std::size(kDebuffs) - 1)], p2 * StackNumber());
    }
};

struct AddBufferByTargetKilledMonsterAction final : AtomAction {
    void Run(WanderContainer&) override { Give(*mSource, p1, p2 * mTarget->MonsterKilled()); }
};

/// p1 = 1 removes p2 buffers at random, and p1 = 2 the buffer p2. Only those that can be purged count.
class ClearBase : public AtomAction {
protected:
    template <class Matches>
    void Clear(PlayerData& fighter, Matches matches) {
        BufferList candidates = fighter.bufferList;
        std::erase_if(candidates, [&](const BufferPtr& buffer) {
            return buffer->configRef.purge != 1 || !matches(*buffer) || (p1 == 2 && buffer->ID != p2);
        });
        const int count = p1 == 1 ? p2 : p1 == 2 ? 1 : 0;
        for (const BufferPtr& buffer : PickRandom(std::move(candidates), count)) fighter.UpdateBuffer(buffer->ID, 0);
    }
};

struct ClearBufferAction final : ClearBase {
    void Run(WanderContainer&) override {
        Clear(*mTarget, [](const BufferData& buffer) { return !buffer.IsDebuffer(); });
    }
};

/// A buffer that is named need not be a debuff.
struct ClearDeBufferAction final : ClearBase {
    void Run(WanderContainer&) override {
        Clear(*mSource, [this](const BufferData& buffer) { return p1 == 2 || buffer.IsDebuffer(); });
    }
};

}  // namespace

void AddStackActions(ActionRegistry& registry) {
    registry.Add<AddSelfBufferAction>(CardActionEnum::AddSelfBuffer);
    registry.Add<AddEnemyBufferAction>(CardActionEnum::AddEnemyBuffer);
    registry.Add<AddSelfBufferBySpAction>(CardActionEnum::AddSelfBufferBySp);
    registry.Add<AddBufferByUseTimesAction>(CardActionEnum::AddBufferByUseTimes);
    registry.Add<AddJustSelfBufferAction>(CardActionEnum::AddJustSelfBuffer);
    registry.Add<AddBufferByOtherBufferAction>(CardActionEnum::AddBufferByOtherBuffer);
    registry.Add<AddSelfBufferByBufferAction>(CardActionEnum::AddSelfBufferByBuffer);
    registry.Add<AddEnemyBufferByBufferAction>(CardActionEnum::AddEnemyBufferByBuffer);
    registry.Add<AddEnemyBufferByCollectionAction>(CardActionEnum::AddEnemyBufferByCollection);
    registry.Add<AddBufferByTargetKilledMonsterAction>(CardActionEnum::AddBufferByTargetKilledMonster);
    registry.Add<ClearBufferAction>(CardActionEnum::ClearBuffer);
    registry.Add<ClearDeBufferAction>(CardActionEnum::ClearDeBuffer);
}

}  // namespace dusk

/*
 * Works out block and healing from a row's parameters, the source's stats and the stacks of the
 * calling buffer. The block rows for cards answer the face through BlockVal(), and their runs hand
 * an amount to GainBlock, the step here that adds block and shows it. HealByBuffer likewise ends
 * in Heal, which caps the HP and posts the result. Shares and coefficients are in ten-thousandths,
 * so 10000 is the whole, and integer division drops the fraction.
 */
#include "battle/rules/actions/ActionRegistry.h"
#include "framework/core/Localize.h"

namespace dusk {

namespace {

class BlockBase : public AtomAction, public IBlockParam {
public:
    const IBlockParam* BlockParam() const final { return this; }

protected:
    // The amount is fixed when this action runs, not when GainBlock does, so a change of stats
    // between the two no longer alters it.
    void Run(WanderContainer&) override { Then(CardActionEnum::GainBlock, {BlockVal()}); }
    /// With the source's `block` and its coefficient.
    int Poised(int value) const { return (value + mSource->block()) * (10000 + mSource->coef_block()) / 10000; }
};

struct AddBlockAction final : BlockBase {
    // With p1 = 5, a block() of 2 and a coef_block() of 2500 this is 7 * 12500 / 10000 = 8.
    int BlockVal() const override { return Poised(p1); }
};

struct AddBlockByUseTimesAction final : BlockBase {
    // The bonus for uses joins the base before the source's stats apply: p1 = 4, p2 = 2 and three
    // uses hand 10 to Poised.
    int BlockVal() const override { return Poised(p1 + p2 * UsedTimes()); }
};

/// The share p1 of the SP paid. The face shows it for all the SP there is.
struct AddBlockBySpAction final : BlockBase {
    int BlockVal() const override { return mSource->NowSp() * p1 / 10000; }
    // Pay has already taken the SP from the source and left the amount in container.CostSP, so
    // NowSp() would give the wrong base here. 3 SP paid at p1 = 20000 give 6 block.
    void Run(WanderContainer& container) override { Then(CardActionEnum::GainBlock, {container.CostSP * p1 / 10000}); }
};

struct AddBlockByCurrentBlockAction final : BlockBase {
    // Only p1 is scaled by the source's stats. The share of the block already held is added as it
    // stands: 12 block at p2 = 5000 add 6.
    int BlockVal() const override { return Poised(p1) + mSource->BlockVal() * p2 / 10000; }
};

struct AddBlockByCurrentSPAction final : BlockBase {
    int BlockVal() const override { return Poised(mSource->NowSp() * p1 / 10000); }
};

struct AddSelfBlockByBufferAction final : AtomAction {
    void Run(WanderContainer&) override { Then(CardActionEnum::GainBlock, {p1 * StackNumber()}); }
};

struct AddEnemyBlockByBufferAction final : AtomAction {
    // GainBlock adds to its own source, so the two sides are swapped to make the target the one
    // who gains.
    void Run(WanderContainer&) override { Then(CardActionEnum::GainBlock, *mTarget, *mSource, {p1 * StackNumber()}); }
};

struct GainBlockAction final : AtomAction {
    void Run(WanderContainer&) override {
        mSource->AddBlock(p1);
        Queue().CharacterBlockEffect(*mSource);
    }
};

/// p1 is the kind: 1 heals p2, 2 the share p2 of the maximum, 3 from p2 to p3.
struct HealAction final : AtomAction {
    void Run(WanderContainer&) override {
        std::string amount;
        if (p1 >= 1 && p1 <= 3) {
            const int base = p1 == 1   ? p2
                             : p1 == 2 ? mSource->MaxHp() * p2 / 10000
                                       : static_cast<int>(Util::RandomRange(p2, p3));
            // The powerup applies before the cap: a base of 20 with a HealPowerup() of 2500 is 25.
            // The text shows this 25 even where the maximum lets less through.
            const int healed = base * (mSource->HealPowerup() + 10000) / 10000;
            amount = std::to_string(healed);
            mSource->SetNowHp(std::min(mSource->MaxHp(), mSource->NowHp() + healed));
        }
        Queue().UpdatePlayerHP(*mSource, mSource->NowHp());
        Queue().FlyText(*mSource, [&amount] { return Localize("Heal_Tips") + amount; }, TextType::HuiXue);
        Queue().CharacterHealEffect(*mSource);
    }
};

/// The calling buffer's stacks, times p2 (p1 = 1) or the share p2 of them (2).
struct HealByBufferAction final : AtomAction {
    void Run(WanderContainer&) override {
        const int stacks = StackNumber();
        // Kind 1 makes Heal take the result as a flat amount, which it still scales by the
        // powerup. Five stacks give 15 for p1 = 1 and p2 = 3, 2 for p1 = 2 and p2 = 5000, and 5
        // for another p1.
        Then(CardActionEnum::Heal, {1, p1 == 1 ? stacks * p2 : p1 == 2 ? stacks * p2 / 10000 : stacks});
    }
};

}  // namespace

void AddBlockAndHealActions(ActionRegistry& registry) {
    registry.Add<AddBlockAction>(CardActionEnum::AddBlock);
    registry.Add<AddBlockByUseTimesAction>(CardActionEnum::AddBlockByUseTimes);
    registry.Add<AddBlockBySpAction>(CardActionEnum::AddBlockBySp);
    registry.Add<AddBlockByCurrentBlockAction>(CardActionEnum::AddBlockByCurrentBlock);
    registry.Add<AddBlockByCurrentSPAction>(CardActionEnum::AddBlockByCurrentSP);
    registry.Add<AddSelfBlockByBufferAction>(CardActionEnum::AddSelfBlockByBuffer);
    registry.Add<AddEnemyBlockByBufferAction>(CardActionEnum::AddEnemyBlockByBuffer);
    registry.Add<GainBlockAction>(CardActionEnum::GainBlock);
    registry.Add<HealAction>(CardActionEnum::Heal);
    registry.Add<HealByBufferAction>(CardActionEnum::HealByBuffer);
}

}  // namespace dusk

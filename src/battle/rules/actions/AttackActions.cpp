#include "battle/rules/CardUtil.h"
#include "battle/rules/actions/ActionRegistry.h"

namespace dusk {

namespace {

/// Shows the attack and registers its hits, all of the value that it has before the first one lands.
class AttackBase : public AtomAction, public IAttackParam {
public:
    const IAttackParam* AttackParam() const final { return this; }

protected:
    void Run(WanderContainer&) override { Strike(CalHarm()); }

    void Strike(int harm, bool shown = true) {
        if (shown) Queue().PlayerAttack(*mSource, *mTarget, CardID());
        for (int hits = CalTimes(); hits > 0; --hits) Then(CardActionEnum::BeHit, *mTarget, *mSource, {harm});
    }

    /// The damage formula, and the same with the attacker's `attack` added first.
    int Scaled(int value) const { return CardUtil::CalAttackWithParams(*mSource, *mTarget, value); }
    int Mighty(int value) const { return Scaled(mSource->attack() + value); }

    template <class Matches>
    int OtherHandCards(Matches matches) const {
        return static_cast<int>(std::ranges::count_if(
            mSource->cardInHand().Datas(), [&](const CardPtr& card) { return card != MHoldData && matches(*card); }));
    }

    static int PropertyOf(const PlayerData& fighter, int kind) {
        switch (kind) {
            case 0: return fighter.MaxHp();
            case 1: return fighter.MaxSp();
            case 2: return fighter.MaxHp() - fighter.NowHp();
            case 3: return fighter.NowHp();
            default: return 0;
        }
    }
};

struct AttackAction final : AttackBase {
    int CalHarm() const override { return Mighty(p1); }
};

/// p1 hits of p2.
struct MulAttackAction final : AttackBase {
    int CalHarm() const override { return Mighty(p2); }
    int CalTimes() const override { return p1; }
};

/// A hit of p2 for each other hand card of type p1.
struct MulTypeAttackAction final : AttackBase {
    int CalHarm() const override { return Mighty(p2); }
    int CalTimes() const override {
        return OtherHandCards([this](const HandCardData& card) { return card.Type() == p1; });
    }
};

/// The share p1 of the SP paid. The face shows it for all the SP there is.
struct AttackBySpAction final : AttackBase {
    int CalHarm() const override { return Scaled(mSource->NowSp() * p1 / 10000); }
    void Run(WanderContainer& container) override { Strike(Scaled(container.CostSP * p1 / 10000)); }
};

/// p1, and p3 more when the target has buffer p2.
struct AttackMulBufferAction final : AttackBase {
    int CalHarm() const override { return Mighty(p1 + (mTarget->IsBufferExist(p2) ? p3 : 0)); }
};

/// p1, and p3 more at or below the share p2 of the attacker's HP.
struct AttackAffectByHpAction final : AttackBase {
    int CalHarm() const override { return Mighty(p1 + (mSource->NowHp() * 10000 <= p2 * mSource->MaxHp() ? p3 : 0)); }
};

struct AttackAffectByUseTimesAction final : AttackBase {
    int CalHarm() const override { return Mighty(p1 + UsedTimes() * p2); }
};

/// p1, and p3 more with p2 copies in the hand, this one included.
struct AttackAffectByHandCardAction final : AttackBase {
    int CalHarm() const override {
        const int others = OtherHandCards([this](const HandCardData& card) { return card.ID == CardID(); });
        return Mighty(p1 + (others >= p2 - 1 ? p3 : 0));
    }
};

/// The share p2 of the damage dealt in the last p1 rounds.
struct AttackByHistoryHarmAction final : AttackBase {
    int CalHarm() const override {
        return Mighty(Battle().Board().GetHistoryAttack(*mSource, p1, CardUsedIndex()) * p2 / 10000);
    }
};

struct AttackByTargetPropertyAction final : AttackBase {
    int CalHarm() const override { return Scaled(PropertyOf(*mTarget, p1) * p2 / 10000); }
};

struct AttackBySourcePropertyAction final : AttackBase {
    int CalHarm() const override { return Scaled(PropertyOf(*mSource, p1) * p2 / 10000); }
};

/// p3, and the share p1 of the attacker's stacks of buffer p2.
struct AttackBySelfBufferAction final : AttackBase {
    int CalHarm() const override { return Scaled(p3 + p1 * mSource->Stacks(p2) / 10000); }
};

struct AttackByTargetBufferAction final : AttackBase {
    int CalHarm() const override { return Scaled(mTarget->Stacks(p2) * p1 / 10000); }
};

/// p1, and the share p3 of the HP lost this round (p2 = 1) or this battle (2).
struct AttackByLostHpAction final : AttackBase {
    int CalHarm() const override {
        if (p2 != 1 && p2 != 2) Log::Error("[AttackByLostHpAction] not used type({})", p2);
        const int rounds = p2 == 1 ? 1 : p2 == 2 ? std::numeric_limits<int>::max() : 0;
        return Mighty(p1 + Battle().Board().GetLoseHp(*mSource, rounds) * p3 / 10000);
    }
};

struct AttackAffectByBlockAction final : AttackBase {
    int CalHarm() const override { return Mighty(p1 + mSource->BlockVal() * p2 / 10000); }
};

struct RealAttackAction final : AttackBase {
    int CalHarm() const override { return p1; }
};

/// p1 for each stack of the calling buffer, with no swing.
struct BufferAttackAction final : AttackBase {
    int CalHarm() const override { return p1 * std::max(1, StackNumber()); }
    void Run(WanderContainer&) override { Strike(CalHarm(), false); }
};

}  // namespace

void AddAttackActions(ActionRegistry& registry) {
    registry.Add<AttackAction>(CardActionEnum::Attack);
    registry.Add<MulAttackAction>(CardActionEnum::MulAttack);
    registry.Add<MulTypeAttackAction>(CardActionEnum::MulTypeAttack);
    registry.Add<AttackBySpAction>(CardActionEnum::AttackBySp);
    registry.Add<AttackMulBufferAction>(CardActionEnum::AttackMulBuffer);
    registry.Add<AttackAffectByHpAction>(CardActionEnum::AttackAffectByHp);
    registry.Add<AttackAffectByUseTimesAction>(CardActionEnum::AttackAffectByUseTimes);
    registry.Add<AttackAffectByHandCardAction>(CardActionEnum::AttackAffectByHandCard);
    registry.Add<AttackByHistoryHarmAction>(CardActionEnum::AttackByHistoryHarm);
    registry.Add<AttackByTargetPropertyAction>(CardActionEnum::AttackByTargetProperty);
    registry.Add<AttackBySelfBufferAction>(CardActionEnum::AttackBySelfBuffer);
    registry.Add<AttackBySourcePropertyAction>(CardActionEnum::AttackBySourceProperty);
    registry.Add<AttackByTargetBufferAction>(CardActionEnum::AttackByTargetBuffer);
    registry.Add<AttackByLostHpAction>(CardActionEnum::AttackByLostHp);
    registry.Add<AttackAffectByBlockAction>(CardActionEnum::AttackAffectByBlock);
    registry.Add<RealAttackAction>(CardActionEnum::RealAttack);
    registry.Add<BufferAttackAction>(CardActionEnum::BufferAttackEnemyWithNumber);
}

}  // namespace dusk

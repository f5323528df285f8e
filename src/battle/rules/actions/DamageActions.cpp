#include "battle/rules/BufferParse.h"
#include "battle/rules/actions/ActionRegistry.h"
#include "framework/core/Localize.h"

namespace dusk {

// In this chain the source is the victim, the target the other side, and p1 the amount.
namespace {

class BeHitAction final : public AtomAction {
    void Run(WanderContainer&) override {
        Battle().Board().RecordAttack(*mTarget, p1, CardUsedIndex());
        const int hitIndex = ++mSource->RuntimeProperty.RoundBeHitNumber;
        if (mTarget->StealGold() > 0) Then(CardActionEnum::StealGold, *mTarget, *mSource);
        Then(CardActionEnum::CalHitLoseHP, {p1});
        if (MHoldData && MHoldData->Owner && MHoldData->Owner != mSource) {
            mSource->ProcessBuffer(BufferParse::GetBeHitActionsBuffers(mSource->bufferList, hitIndex, p1), mTarget);
        }
    }
};

/// A buffer's damage to its owner: block stops it, but it is no hit.
class BeHitByBufferAction final : public AtomAction {
    void Run(WanderContainer&) override { Then(CardActionEnum::CalHitLoseHP, {p1 * std::max(1, StackNumber())}); }
};

class CalHitLoseHPAction final : public AtomAction {
    void Run(WanderContainer& container) override {
        const int value = std::max(0, container.MinusLoseHP + p1);
        Then(CardActionEnum::LoseBlock, {value});
        Then(CardActionEnum::CalHP, {value});
    }
};

class LoseBlockAction final : public AtomAction {
    void Run(WanderContainer& container) override {
        container.BlockedHarm = std::min(mSource->BlockVal(), p1);
        if (mSource->BlockVal() <= 0) return;
        Queue().FlyText(*mSource, [] { return Localize("BLOCK_TEXT"); }, TextType::Defence);
        Queue().CharacterBlockHitEffect(*mSource);
        mSource->AddBlock(-container.BlockedHarm);
    }
};

/// Takes the HP, and sets off everything that follows from that.
class CalHPAction final : public AtomAction {
    void Run(WanderContainer& container) override {
        PlayerData& victim = *mSource;
        int lose = p1 - std::exchange(container.BlockedHarm, 0);
        if (const int cap = victim.hit_max(); cap > 0) lose = std::min(lose, cap);
        const int lost = victim.NowHp() - std::max(victim.MinHP(), victim.NowHp() - lose);
        Battle().Board().RecordLoseHp(victim, lost);
        victim.SetNowHp(victim.NowHp() - lost);
        Queue().UpdatePlayerHP(victim, victim.NowHp());
        container.LoseHP = lost;

        const bool byOther = mTarget != mSource;
        if (lost > 0) {
            victim.TriggerWeapon(TriggerEnum::LoseHp);
            const int index = ++victim.RuntimeProperty.RoundLoseHpNumber;
            victim.ProcessBuffer(
                BufferParse::GetLoseHpActionsBuffers(victim.bufferList, byOther && StackNumber() == 0, index, lost),
                mTarget);
        }
        Queue().PlayerBeHit(victim, CardID());
        if (lost >= 0) Queue().FlyText(victim, [lose] { return std::to_string(lose); }, TextType::Blood);
        // Like the other wound triggers, these answer the other side, which is the victim itself for a loss of its own
        // making. The content check keeps such a buffer from striking, since the blow would feed it again.
        victim.ProcessBuffer(BufferParse::LoseHPBuffers(victim.bufferList, lost, victim), mTarget);
        victim.ProcessBuffer(BufferParse::HPCheckBuffers(victim.bufferList, victim), mTarget);
        if (lost > 0 && byOther && MHoldData) RewardDealer(lost);
        if (victim.NowHp() <= 0) Then(CardActionEnum::Death);
        Then(CardActionEnum::ShowBloodScreen, Battle().Hero(), Battle().Monster());
    }

    void RewardDealer(int lost) {
        PlayerData& dealer = *mTarget;
        if (MHoldData->Owner == &dealer) {
            dealer.ProcessBuffer(BufferParse::DealDamageToEnemyBuffers(dealer.bufferList));
            Then(CardActionEnum::SuckBlood, dealer, *mSource, {lost});
        }
        dealer.ProcessBuffer(BufferParse::EnemyLoseHPByCard(dealer.bufferList, CardID()));
    }
};

/// Here the source is the one who heals.
class SuckBloodAction final : public AtomAction {
    void Run(WanderContainer&) override {
        if (const int healed = p1 * mSource->SuckBloodPercent() / 10000; healed > 0)
            Then(CardActionEnum::Heal, {1, healed});
    }
};

/// Ignores block. p1 is the kind: 1 flat, 2 a share of the maximum, 3 for each SP spent this turn. p2 is the amount,
/// and p3 is 2 when it is the target who loses.
class LoseHpAction final : public AtomAction {
    void Run(WanderContainer&) override {
        PlayerData& victim = p3 == 2 ? *mTarget : *mSource;
        PlayerData& other = p3 != 1 && MHoldData ? *mTarget : *mSource;
        if (p1 == 1) Then(CardActionEnum::CalHP, victim, other, {p2});
        if (p1 == 2) Then(CardActionEnum::CalHP, victim, other, {victim.MaxHp() * p2 / 10000});
        if (p1 == 3) Then(CardActionEnum::CalHP, victim, other, {victim.RuntimeProperty.RoundEnergCost * p2});
    }
};

}  // namespace

void AddDamageActions(ActionRegistry& registry) {
    registry.Add<BeHitAction>(CardActionEnum::BeHit);
    registry.Add<BeHitByBufferAction>(CardActionEnum::BufferAttackSelfWithNumber);
    registry.Add<CalHitLoseHPAction>(CardActionEnum::CalHitLoseHP);
    registry.Add<LoseBlockAction>(CardActionEnum::LoseBlock);
    registry.Add<CalHPAction>(CardActionEnum::CalHP);
    registry.Add<SuckBloodAction>(CardActionEnum::SuckBlood);
    registry.Add<LoseHpAction>(CardActionEnum::LoseHp);
}

}  // namespace dusk

/*
 * Resolves the card actions around the end of a battle, gold, items, weapons and plain
 * presentation steps. A Run changes the fighter or the shared WanderContainer, puts what is to be
 * seen on Queue(), and hands follow-up work to Then. Death leads to LieDown and on to EndBattle,
 * while Escape goes straight to EndBattle. The container carries values from one action to the
 * next: LoseGold from the loss to the gain, and Revive to hold off the end.
 */
#include "battle/rules/BufferParse.h"
#include "battle/rules/actions/ActionRegistry.h"
#include "framework/core/Localize.h"
#include "tables/HeroTables.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

// Clears IsAlive only. HasFallen stays false until LieDown runs, so in between a fighter is dead
// but not yet down.
struct DeathAction final : AtomAction {
    bool AllowMulti() const override { return false; }
    void Run(WanderContainer&) override {
        mSource->RuntimeProperty.IsAlive = false;
        Then(CardActionEnum::LieDown);
    }
};

/// The fall comes after the rest of the resolution. A buffer that revives runs inside it, before the battle would end.
struct LieDownAction final : AtomAction {
    bool AllowMulti() const override { return false; }
    bool JoinsRoot() const override { return true; }
    void Run(WanderContainer&) override {
        mSource->RuntimeProperty.HasFallen = true;
        Queue().PlayerDeatch(*mSource);
        // Runs after HasFallen is set and the fall is queued. A revive started from here then
        // clears the flag again and plays after the fall; the other way round, the fighter would
        // stay marked as fallen.
        mSource->ProcessBuffer(BufferParse::WhenDeadBuffers(mSource->bufferList), mTarget);
        Then(CardActionEnum::EndBattle);
    }
};

struct EscapeAction final : AtomAction {
    void Run(WanderContainer&) override {
        mSource->RuntimeProperty.HasFled = true;
        Queue().Escape(*mSource);
        Then(CardActionEnum::EndBattle);
    }
};

struct EndBattleAction final : AtomAction {
    void Run(WanderContainer& container) override {
        // With a revive pending, neither BattleEnded nor the closing step is set, so the battle
        // goes on.
        if (container.Revive) return;
        container.BattleEnded = true;
        Queue().EndBattle(Battle(), BattleUtil::GetBattleResult(*mSource));
    }
};

// Undoes the flags of both Death and LieDown. It leaves HP alone, so healing has to come from
// elsewhere.
struct ReviveAction final : AtomAction {
    void Run(WanderContainer&) override {
        mSource->RuntimeProperty.IsAlive = true;
        mSource->RuntimeProperty.HasFallen = false;
        Queue().PlayerRevive(*mSource);
    }
};

/// p1 is in milliseconds.
struct WaitSecondsAction final : AtomAction {
    // The cast comes before the division to keep the fraction: 1500 gives 1.5, where whole numbers
    // would give 1.
    void Run(WanderContainer&) override { Queue().WaitSeconds(static_cast<float>(p1) / 1000); }
};

struct UseSkillAction final : AtomAction {
    void Run(WanderContainer&) override { Queue().CharacterUseSkill(*mSource, CardID()); }
};

struct ShowCardNameAction final : AtomAction {
    void Run(WanderContainer&) override {
        const auto* line = MHoldData ? MHoldData->Info() : nullptr;
        if (!line) return;
        // The lambda keeps the pointer and looks the name up when it is called, so the table line
        // must still exist by then.
        Queue().FlyText(*mSource, [line] { return Localize(line->name); }, TextType::Tips);
        Queue().WaitSeconds(1);
    }
};

struct ShowBloodScreenAction final : AtomAction {
    // Switches the screen off as well as on. With 100 maximum HP it is on at 20 and off at 21.
    void Run(WanderContainer&) override { Queue().ShowBloodScreen(mSource->MaxHp() * 20 / 100 >= mSource->NowHp()); }
};

struct LoseGoldAction final : AtomAction {
    void Run(WanderContainer& container) override {
        // Takes no more than the source has: with 30 gold and p1 at 50, the loss is 30 and the
        // purse ends at 0. The real loss is kept for GetGold.
        container.LoseGold = std::min(mSource->Property.Gold, p1);
        mSource->Property.Gold -= container.LoseGold;
        Queue().CharaLoseGold(*mSource);
    }
};

/// Gives the source what the last loss took.
struct GetGoldAction final : AtomAction {
    void Run(WanderContainer& container) override {
        if (container.LoseGold <= 0) return;
        mSource->Property.Gold += container.LoseGold;
        Queue().UpdateGold();
    }
};

struct StealGoldAction final : AtomAction {
    void Run(WanderContainer&) override {
        if (mSource->StealGold() <= 0) return;
        // LoseGold takes from its own source, so the fighters are swapped here to make the target
        // pay. It has to resolve before GetGold, which reads the amount it recorded.
        Then(CardActionEnum::LoseGold, *mTarget, *mSource, {mSource->StealGold()});
        Then(CardActionEnum::GetGold);
    }
};

/// Runs action p2 with p3 to p6 when the source's share of HP is above p1, or else when it is not.
template <bool above>
struct ResolverAction final : AtomAction {
    void Run(WanderContainer&) override {
        // Multiplies across instead of dividing, so no fraction is lost. With p1 at 5000 and 80
        // maximum HP, 41 HP is above the share, while exactly 40 counts as not above.
        if ((mSource->NowHp() * 10000 > p1 * mSource->MaxHp()) == above) Then(p2, {p3, p4, p5, p6});
    }
};

using ResolverByMoreHPAction = ResolverAction<true>;
using ResolverByLeastHPAction = ResolverAction<false>;

/// p1 is the item.
struct UseItemAction final : AtomAction {
    void Run(WanderContainer&) override {
        const auto* line = Table<ItemTable>().GetLineById(p1);
        if (!line) return;
        // Comes after the table check, so an unknown item is not used up. The line's two
        // parameters then serve as the buffer and the amount of AddSelfBuffer.
        mSource->ConsumeItem(p1);
        Then(CardActionEnum::AddSelfBuffer, {line->param1, line->param2});
    }
};

// Fires one weapon. It holds a reference, so the WeaponData must outlive the action.
class UseWeaponAction final : public AtomAction {
public:
    explicit UseWeaponAction(WeaponData& weapon) : mWeapon(weapon) {}

    void Run(WanderContainer&) override {
        const auto* line = Table<ArtifactTable>().GetLineByID(mWeapon.ID);
        // Trigger is asked only once the table line is found, and a refusal stops both effects and
        // the artifact display.
        if (!line || !mWeapon.Trigger()) return;
        // A zero buffer means no effect on that side; a weapon may have both effects.
        if (line->ToSelf != 0) Then(CardActionEnum::AddSelfBuffer, {line->ToSelf, line->ToSelfNum});
        if (line->ToEnemy != 0) Then(CardActionEnum::AddEnemyBuffer, {line->ToEnemy, line->ToEnemyNum});
        Battle().Stage().TriggerArtifact(mWeapon.ID, mSource->playerType);
    }

private:
    WeaponData& mWeapon;
};

}  // namespace

// Ties the enum values to their action types. UseWeaponAction is left out because its constructor
// needs a weapon; MakeUseWeaponAction builds it directly.
void AddSystemActions(ActionRegistry& registry) {
    registry.Add<DeathAction>(CardActionEnum::Death);
    registry.Add<LieDownAction>(CardActionEnum::LieDown);
    registry.Add<EscapeAction>(CardActionEnum::Escape);
    registry.Add<EndBattleAction>(CardActionEnum::EndBattle);
    registry.Add<ReviveAction>(CardActionEnum::Revive);
    registry.Add<WaitSecondsAction>(CardActionEnum::WaitSeconds);
    registry.Add<UseSkillAction>(CardActionEnum::UseSkill);
    registry.Add<ShowCardNameAction>(CardActionEnum::ShowCardName);
    registry.Add<ShowBloodScreenAction>(CardActionEnum::ShowBloodScreen);
    registry.Add<LoseGoldAction>(CardActionEnum::LoseGold);
    registry.Add<GetGoldAction>(CardActionEnum::GetGold);
    registry.Add<StealGoldAction>(CardActionEnum::StealGold);
    registry.Add<ResolverByMoreHPAction>(CardActionEnum::ResolverByMoreHP);
    registry.Add<ResolverByLeastHPAction>(CardActionEnum::ResolverByLeastHP);
    registry.Add<UseItemAction>(CardActionEnum::UseItem);
}

ActionPtr MakeUseWeaponAction(WeaponData& weapon) { return std::make_unique<UseWeaponAction>(weapon); }

}  // namespace dusk

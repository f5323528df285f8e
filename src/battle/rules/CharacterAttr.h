/*
 * Answers what a fighter's attributes are at this moment, by adding to the stored base values what
 * its buffers, and for some attributes its artifacts, give. The sums are worked out at each call,
 * so a buffer that comes or goes changes the answers at once and leaves nothing to undo. Current
 * HP and SP, like strength, agility and intelligence, come straight from the base values. The
 * setters write base values only.
 */
#pragma once

#include "battle/rules/BufferData.h"
#include "battle/rules/PropertyData.h"

namespace dusk {

/// A fighter's attributes: its base values with what its buffers and artifacts add. Nothing is cached.
class CharacterAttr : public Object {
public:
    int ConfigID() const { return Property.ConfigID; }
    int MonsterKilled() const { return Property.MosterKilled; }
    int Strength() const { return Property.Strength; }
    int Agility() const { return Property.Agility; }
    int Intelligence() const { return Property.Intelligence; }

    int NowHp() const { return Property.NowHp; }
    int NowSp() const { return Property.NowSp; }
    int MaxHp() const { return Property.MaxHp + FromBuffers(AttrEnum::MaxHP); }
    int MaxSp() const { return Property.MaxSp + FromBuffers(AttrEnum::MaxSP); }
    // Stored as given, with no clamp to `MaxHp()`.
    void SetNowHp(int hp) { Property.NowHp = hp; }
    void SetNowSp(int sp) { Property.NowSp = sp; }
    // Takes the total wanted and stores the base that yields it: with 10 from buffers, 100 is
    // stored as 90, and `MaxHp()` then returns 100.
    void SetMaxHp(int hp) { Property.MaxHp = hp - FromBuffers(AttrEnum::MaxHP); }
    void SetMaxSp(int sp) { Property.MaxSp = sp - FromBuffers(AttrEnum::MaxSP); }

    int attack() const { return Property.attack + FromBuffers(AttrEnum::Attack); }
    int block() const { return Property.block + FromBuffers(AttrEnum::Block); }
    int draw_card() const { return Property.draw_card + FromBuffers(AttrEnum::DrawCard); }
    // Has no base value, so it is 0 unless a buffer gives it.
    int MinHP() const { return FromBuffers(AttrEnum::MinHP); }
    int StealGold() const { return FromBoth(AttrEnum::StealGold); }
    int PlaySpeed() const { return FromBoth(AttrEnum::PlaySpeed); }
    /// The most HP that one hit can take; no limit unless positive.
    int hit_max() const;

    // In ten-thousandths.
    int coef_attack() const { return Property.coef_attack + FromBuffers(AttrEnum::CoefAttack); }
    int coef_hit() const { return Property.coef_hit + FromBuffers(AttrEnum::CoefHit); }
    int coef_vulner() const { return Property.coef_vulner + FromBuffers(AttrEnum::CoefVulner); }
    int coef_block() const { return Property.coef_block + FromBuffers(AttrEnum::CoefBlock); }
    int SuckBloodPercent() const { return FromBoth(AttrEnum::SuckBlood); }
    int SkillDisablePercent() const { return FromBoth(AttrEnum::SkillDisablePercent); }
    int HealPowerup() const { return FromBoth(AttrEnum::HealPowerup); }

    // Reads the opposite way from the four below: here a nonzero sum means yes, there it means no.
    bool inVulner() const { return FromBuffers(AttrEnum::InVulner) != 0; }
    bool canAddDeBuffer() const { return FromBuffers(AttrEnum::CanAddDeBuffer) == 0; }
    bool CanUseAttack() const { return FromBuffers(AttrEnum::CanUseAttack) == 0; }
    bool CanUseSkill() const { return FromBuffers(AttrEnum::CanUseSkill) == 0; }
    bool CanUsePower() const { return FromBuffers(AttrEnum::CanUsePower) == 0; }
    /// Whether block is lost at the start of its turn, and the hand at the end.
    bool ClearBlockFlag() const { return FromNeither(AttrEnum::ClearBlock); }
    bool DiscardCardFlag() const { return FromNeither(AttrEnum::DiscardCard); }

    PropertyData Property;
    /// In the order first added, at most one of each id.
    BufferList bufferList;

private:
    int FromBuffers(AttrEnum attribute) const;
    int FromArtifacts(AttrEnum attribute) const;
    // For attributes without a base value: 500 from artifacts and 300 from buffers give 800.
    int FromBoth(AttrEnum attribute) const { return FromArtifacts(attribute) + FromBuffers(attribute); }
    bool FromNeither(AttrEnum attribute) const { return FromArtifacts(attribute) == 0 && FromBuffers(attribute) == 0; }
};

}  // namespace dusk

#pragma once

#include "battle/rules/PlayerData.h"

namespace dusk {

/// What playing a card would bring. Everything is a rough guess, counted in points of damage.
struct Gains {
    float damage = 0;
    float block = 0;
    float energy = 0;
    /// All else: cards, buffers, HP.
    float other = 0;

    /// With block and energy at their usual worth.
    float Total() const;
};

/// Judges cards by their function rows, and buffers by their lines, so that it knows no card by name.
class Appraisal {
public:
    /// For a battle in general.
    Appraisal() = default;
    /// For the battle as it stands.
    explicit Appraisal(const PlayerData& hero);

    Gains OfCard(const CardPtr& card) const;

private:
    /// `stacks` are those of the buffer that runs the row.
    void AddRow(Gains& gains, const ApplyData& row, float stacks) const;
    float OfLine(int lineID, float stacks) const;
    /// To its owner.
    float OfBuffer(int id, float stacks) const;
    float OfFiring(const BuffInfoTable::Line& line, float stacks) const;
    float OfHealing(float hp) const;
    float Stacks(int id, bool onHero) const;

    const PlayerData* mHero = nullptr;
    /// How many more turns the battle is likely to last.
    float mTurns = 4;
};

}  // namespace dusk

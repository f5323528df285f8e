#pragma once

#include "engine/core/Math.h"

namespace dusk {

/// Where the cards of the hand stand. `index` counts from the left.
class IHandCardPositioning {
public:
    virtual ~IHandCardPositioning() = default;
    /// In the world.
    virtual Vec2 PositionPlayer(int index, int cards) const = 0;
    virtual float RotationPlayer(int index, int cards) const = 0;
    /// A local place in a centred row, which runs from right to left.
    virtual Vec2 CenterPositionPlayer(int index, int totalCount, float spacing) const = 0;
    /// Where the next card of a resting fan begins, at a height of a card's face, in the face's pixels: what lies left
    /// of it stays uncovered. Infinite in a hand of one.
    virtual float NextCardLeft(int cards, float height) const = 0;
};

/// A fan on the top of a circle, which closes up as the hand fills.
class DefaultHandCardPositioning : public IHandCardPositioning {
public:
    Vec2 PositionPlayer(int index, int cards) const override;
    float RotationPlayer(int index, int cards) const override;
    Vec2 CenterPositionPlayer(int index, int totalCount, float spacing) const override;
    float NextCardLeft(int cards, float height) const override;
};

}  // namespace dusk

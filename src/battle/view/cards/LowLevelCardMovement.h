#pragma once

#include "engine/scene/Node.h"

namespace dusk {

/// Moves, turns or scales one card object. Positions and angles are the world's. A card that is gone is skipped.
class ILowLevelCardMovement {
public:
    virtual ~ILowLevelCardMovement() = default;
    virtual Routine move(Ref<Node> card, Vec2 position) = 0;
    virtual Routine rotate(Ref<Node> card, float degrees) = 0;
    virtual Routine rotate(Ref<Node> card, float degrees, float duration) = 0;
    virtual Routine scale(Ref<Node> card, float scale, float duration) = 0;
    virtual Routine moveFromCardPileToHand(Ref<Node> card, int index, Vec2 position) = 0;
    virtual Routine rotateFromCardPileToHand(Ref<Node> card, int index, float degrees) = 0;
};

/// The first two last their quarter of a second. The others start a tween and end a frame later.
class DefaultLowLevelCardMovement : public ILowLevelCardMovement {
public:
    Routine move(Ref<Node> card, Vec2 position) override;
    Routine rotate(Ref<Node> card, float degrees) override;
    Routine rotate(Ref<Node> card, float degrees, float duration) override;
    Routine scale(Ref<Node> card, float scale, float duration) override;
    Routine moveFromCardPileToHand(Ref<Node> card, int index, Vec2 position) override;
    Routine rotateFromCardPileToHand(Ref<Node> card, int index, float degrees) override;
};

}  // namespace dusk

#pragma once

#include "engine/core/Math.h"

namespace dusk {

class ICardPlay {
public:
    virtual ~ICardPlay() = default;
    /// Whether a card released at this world position counts as played.
    virtual bool IsOutsideOfHandArea(Vec2 position) const = 0;
};

class DefaultCardPlay : public ICardPlay {
public:
    bool IsOutsideOfHandArea(Vec2 position) const override { return position.y > -3; }
};

}  // namespace dusk

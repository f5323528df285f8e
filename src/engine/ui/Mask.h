#pragma once

#include "engine/render/Drawable.h"

namespace dusk {

/// Clips what is drawn and what can be tapped, on its node and below, to the upright box around the node.
class Mask : public Drawable {
public:
    void Apply(DrawState& state) override;
};

}  // namespace dusk

#pragma once

#include "engine/render/Drawable.h"

namespace dusk {

/// Multiplies the colour and opacity of all that is drawn on and below its node. Clips add one where they need it.
/// Attribute: `color`.
class Tint : public Drawable {
public:
    void Load(Attributes& attributes) override;
    void Apply(DrawState& state) override;

    Color color;
};

}  // namespace dusk

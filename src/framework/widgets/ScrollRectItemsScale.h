#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Node.h"

namespace dusk {

/// Where a node stands across the screen: 0 at the left edge and 1 at the right.
float ScreenFraction(const Node& node);

/// On a list's content, bends the row: each item's child "Root" is lowered and scaled by the item's place across the
/// screen. Attributes, both curves from the left edge to the right: `scaleCurve`, `posYCurve` (1 lowers by 100 pixels).
class ScrollRectItemsScale : public Component {
public:
    /// Bends the items as they stand now.
    void RefreshItems();

    void Load(Attributes& attributes) override;

    Curve<float> scaleCurve{1};
    Curve<float> PosYCurve{0};
};

}  // namespace dusk

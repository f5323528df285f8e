#pragma once

#include "engine/text/Text.h"

namespace dusk {

/// A layer over everything else that takes no taps. Its node is the whole screen, 1080 pixels high.
class Overlay : public Drawable {
public:
    void Awake() override;
    void LateUpdate() override;
    void Apply(DrawState& state) override;

protected:
    /// A text that fills the screen.
    Ref<Text> AddLabel(float fontSize, TextVerticalAlign verticalAlign);
};

/// Shows "FPS: 30" in the upper left corner.
class FrameRateOverlay : public Overlay {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<Text> mLabel;
};

}  // namespace dusk

#pragma once

#include "engine/core/Delegate.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Drawable.h"

namespace dusk {

/// The base of the controls. It shrinks while pressed and springs back, on top of whatever else scales its node.
/// It is hit through any graphic on or below its node; if the node has none of its own, through its rectangle too.
///
/// Attributes: `interactable`, `pressScale` (0.94; 1 for a control that fills its parent, such as a backdrop),
/// `disabledAlpha` (1).
class Selectable : public Drawable, public IPointerHandler, public IHitArea {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;
    void Apply(DrawState& state) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Also asks the canvas groups above it.
    bool IsInteractable() const;

    /// When false it still swallows taps, but does nothing.
    bool interactable = true;

protected:
    explicit Selectable(float pressScale = 0.94f) : mPressScale(pressScale) {}
    void OnDisable() override;

private:
    void SqueezeTo(float factor, float seconds, Ease ease);
    void SetSqueeze(float factor);

    float mPressScale;
    float mDisabledAlpha = 1;
    float mSqueeze = 1;
    /// The node's scale without the squeeze.
    Vec2 mRestScale{1};
    Tween mMotion;
};

}  // namespace dusk

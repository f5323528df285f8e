#pragma once

#include "engine/input/HitTest.h"
#include "engine/render/Drawable.h"

namespace dusk {

/// Fades a tree, and gates its taps; the two are independent. Its attributes are named as its fields.
class CanvasGroup : public Drawable, public IPointerGate {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;
    void Apply(DrawState& state) override { state.alpha *= Clamp01(alpha); }
    bool AdmitsPointer() const override { return blocksRaycasts || !IsEnabled(); }

    Tween FadeTo(float target, float seconds);

    float alpha = 1;
    /// When false, the controls below still swallow taps but do nothing.
    bool interactable = true;
    /// When false, taps go through the whole tree.
    bool blocksRaycasts = true;
};

}  // namespace dusk

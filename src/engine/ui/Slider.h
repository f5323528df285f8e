#pragma once

#include "engine/ui/Selectable.h"

namespace dusk {

/// A value shown as a fill and a handle, each of which runs across its own parent. Not interactable, it is a bar.
/// Attributes: `value`, `min`, `max`, `fill`, `handle`, `vertical` (upwards), and those of `Selectable`.
class Slider : public Selectable, public IDragHandler {
public:
    Slider() : Selectable(1) {}

    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return mValue; }
    /// Kept in the range. A change is told.
    void SetValue(float value);
    Tween ValueTo(float value, float seconds);
    void SetRange(float min, float max);
    /// From 0 to 1.
    float NormalizedValue() const { return mMax > mMin ? (mValue - mMin) / (mMax - mMin) : 0; }

    Event<float> onValueChanged;

protected:
    /// The share of its track that the handle covers; 0 for a handle with a size of its own.
    float HandleShare() const { return mHandleShare; }
    void SetHandleShare(float share);

private:
    void Show();

    Ref<Node> mFill;
    Ref<Node> mHandle;
    float mValue = 0;
    float mMin = 0;
    float mMax = 1;
    float mHandleShare = 0;
    int mAxis = 0;
};

/// A slider from 0 to 1 whose handle is as long as the share of the content that is in view. Upright, 1 is the top.
class Scrollbar : public Slider {
public:
    void Apply(DrawState& state) override;

    float Size() const { return HandleShare(); }
    /// At 1 there is nothing to scroll, and the bar hides.
    void SetSize(float share) { SetHandleShare(std::clamp(share, 0.08f, 1.f)); }
};

}  // namespace dusk

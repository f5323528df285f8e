#pragma once

#include "engine/ui/Slider.h"

namespace dusk {

/// Lets the player drag, fling and wheel its content through a viewport, and springs it back at the ends. Content that
/// is smaller than the viewport rests where its pivot says. While disabled, it leaves the content alone.
///
/// Attributes: `content`, `viewport` (the content's parent by default), `horizontal` (false), `vertical` (the opposite
/// of `horizontal`), `elastic`, `scrollbar`.
class ScrollRect : public Component, public IDragHandler, public IHitArea {
public:
    void Load(Attributes& attributes) override;
    void LateUpdate() override;
    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { mDragging = false; }
    void OnScroll(const PointerEvent& event) override;

    const Ref<Node>& Content() const { return mContent; }
    const Ref<Node>& Viewport() const { return mViewport; }

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right. Waiting layouts run before it is set.
    Vec2 NormalizedPosition() const { return {Normalized(0), Normalized(1)}; }
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalized(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetNormalized(1, y); }
    Tween ScrollTo(Vec2 normalizedPosition, float seconds);

    /// Pixels a second.
    Vec2 Velocity() const { return mVelocity; }
    void StopMovement() { mVelocity = Vec2(0); }
    /// Being dragged, or still coasting briskly.
    bool IsSliding() const;

    bool horizontal = false;
    bool vertical = true;
    /// Told the normalised position, late in each frame in which the content moved.
    Event<Vec2> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Runs when the content has moved, before anyone is told.
    virtual void OnMoved() {}
    /// The axis of the scroll bar and the wheel.
    int MainAxis() const { return vertical ? 1 : 0; }

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The anchored positions between which the content covers the viewport.
    Rect Travel() const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    void Coast(float seconds);
    void ShowOnBar();
    void OnBarMoved(float value);

    Ref<Node> mContent;
    Ref<Node> mViewport;
    Ref<Scrollbar> mBar;
    Vec2 mVelocity{0};
    /// From the pointer to the content, during a drag.
    Vec2 mGrip{0};
    Vec2 mLastPosition{0};
    Rect mLastTravel;
    bool mElastic = true;
    bool mDragging = false;
    bool mMovingBar = false;
};

}  // namespace dusk

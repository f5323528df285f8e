/*
 * Moves a content node behind a viewport by drag, fling, wheel, scroll bar or code, within the
 * range of anchored positions that Travel works out. Input changes the position at once.
 * LateUpdate then runs waiting layouts, coasts or measures the drag's speed, updates the bar, and
 * reports a move if position or range differs from the last one seen. The velocity measured during
 * a drag is what carries the content on after release.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/Layouts.h"

namespace dusk {
namespace {

/// The share of its speed that a fling keeps after a second.
constexpr float kSpeedKept = 0.135f;
/// How fast content that is past an end returns, as a rate per second.
constexpr float kSpringRate = 14;
/// Pixels a second.
constexpr float kRestSpeed = 8, kSlideSpeed = 200;
constexpr float kPixelsPerNotch = 110;

/// How far content follows a pull past its end: ever less, and never as far as the view is long.
float Resist(float pull, float viewLength) {
    // In a view of 400, a pull of 100 moves the content 100 * 400 / 900, about 44.
    return viewLength > 0 ? pull * viewLength / (std::abs(pull) + 2 * viewLength) : 0;
}

}  // namespace

DUSK_COMPONENT(ScrollRect);

void ScrollRect::Load(Attributes& attributes) {
    if (attributes.Require("content", mContent)) mViewport = mContent->Parent();
    attributes("viewport", mViewport);
    attributes("horizontal", horizontal);
    vertical = attributes.Or("vertical", !horizontal);
    attributes("elastic", mElastic);
    if (attributes("scrollbar", mBar)) mBar->onValueChanged += {this, &ScrollRect::OnBarMoved};
}

void ScrollRect::OnEnable() {
    // Keeps a move made while disabled from counting as drag speed later.
    if (mContent) mLastPosition = mContent->AnchoredPosition();
}

void ScrollRect::OnDisable() {
    mDragging = false;
    StopMovement();
}

Rect ScrollRect::Travel() const {
    // Worked out in local terms, so that it also holds while the window is scaled to nothing.
    const Node& parent = *mContent->Parent();
    const Rect view = mViewport.Get() == &parent
                          ? parent.LocalRect()
                          : (parent.World().Inverse() * mViewport->World()).Bounds(mViewport->LocalRect());
    // Content smaller than the view counts as equally large, which leaves it no travel and a
    // single resting place.
    const Vec2 size = glm::max(mContent->Size() * glm::abs(mContent->Scale()), view.Size());
    // The offset between local and anchored positions, taken off below because the limits are
    // anchored positions.
    const Vec2 anchor = mContent->LocalPosition() - mContent->AnchoredPosition();
    const Vec2 high = view.min + size * mContent->Pivot() - anchor;
    // At high the content's lower or left edge meets the view's, and at the low end the opposite
    // edges meet. A view from 0 to 300 and content of 1000, with pivot and anchor at 0, give -700
    // to 0.
    return {high - (size - view.Size()), high};
}

float ScrollRect::Normalized(int axis) const {
    const Rect travel = Travel();
    const float length = travel.Size()[axis];
    // With nothing to scroll, x reports 0 and y reports 1: the left and the top, where reading
    // starts.
    if (length < 0.01f) return static_cast<float>(axis);
    return (travel.max[axis] - mContent->AnchoredPosition()[axis]) / length;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) SetNormalized(axis, position[axis]);
    }
}

void ScrollRect::SetNormalized(int axis, float value) {
    // A waiting layout could still resize the content, and the travel below would be out of date.
    UpdateLayouts();
    const Rect travel = Travel();
    Vec2 position = mContent->AnchoredPosition();
    // The highest position is value 0, hence max before min. NaN counts as 0, so that it cannot
    // spread into the position.
    position[axis] = Lerp(travel.max[axis], travel.min[axis], std::isnan(value) ? 0 : Clamp01(value));
    mContent->SetAnchoredPosition(position);
    mVelocity[axis] = 0;
}

Tween ScrollRect::ScrollTo(Vec2 normalizedPosition, float seconds) {
    return TweenProperty(this, &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition, normalizedPosition,
                         seconds);
}

bool ScrollRect::IsSliding() const { return mDragging || glm::length(mVelocity) > kSlideSpeed; }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    PointerEvent press = event;
    press.position = event.pressPosition;
    // Measured from where the press began, so the content also makes up the distance covered
    // before the drag was recognised.
    mGrip = mContent->AnchoredPosition() - press.LocalPosition(*mContent->Parent());
    mDragging = true;
    KillTweens(this);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // OnDisable clears the flag in mid-drag, and the rest of that drag is then ignored.
    if (!mDragging) return;
    const Vec2 wanted = event.LocalPosition(*mContent->Parent()) + mGrip;
    const Rect travel = Travel();
    const Vec2 allowed = glm::clamp(wanted, travel.min, travel.max);
    Vec2 position = mContent->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // The overshoot is signed, and zero within the travel, where the content follows the
        // pointer exactly.
        const float over = mElastic ? Resist(wanted[axis] - allowed[axis], mViewport->Size()[axis]) : 0;
        if (Scrolls(axis)) position[axis] = allowed[axis] + over;
    }
    mContent->SetAnchoredPosition(position);
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    const int axis = MainAxis();
    const float length = Travel().Size()[axis];
    const float notches = vertical ? event.scroll.y : event.scroll.x - event.scroll.y;
    // Dividing by the travel makes a notch the same distance in pixels for any content: with 1100
    // to travel, one notch is 110 / 1100 = 0.1.
    if (length > 0) SetNormalized(axis, Normalized(axis) + notches * kPixelsPerNotch / length);
}

void ScrollRect::LateUpdate() {
    if (!mContent) return;
    UpdateLayouts();
    const float seconds = Time::Delta();
    if (!mDragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Blends towards this frame's speed, by 0.2 at 60 frames a second, so that one uneven
        // frame does not decide the fling.
        mVelocity = Lerp(mVelocity, (mContent->AnchoredPosition() - mLastPosition) / seconds, Clamp01(seconds * 12));
    }
    ShowOnBar();

    const Rect travel = Travel();
    if (mContent->AnchoredPosition() == mLastPosition && travel == mLastTravel) return;
    // Stored before the calls below, so that a scroll made by a listener is noticed in the next
    // frame.
    mLastPosition = mContent->AnchoredPosition();
    mLastTravel = travel;
    OnMoved();
    onValueChanged(NormalizedPosition());
}

void ScrollRect::Coast(float seconds) {
    const Rect travel = Travel();
    Vec2 position = mContent->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        position[axis] += mVelocity[axis] * seconds;
        const float allowed = std::clamp(position[axis], travel.min[axis], travel.max[axis]);
        // The part of an overshoot left after this frame: about half after 0.05 seconds. Without
        // elasticity it is 0, which puts the content at the limit and stops it at once.
        const float spring = mElastic ? std::exp(-kSpringRate * seconds) : 0;
        const float over = position[axis] - allowed;
        position[axis] = std::abs(over) < 0.5f ? allowed : allowed + over * spring;
        // Raising to the power of the seconds makes the slowdown independent of the frame rate.
        // Past an end, the squared spring brakes harder than the overshoot shrinks.
        mVelocity[axis] *= over != 0 ? spring * spring : std::pow(kSpeedKept, seconds);
        if (std::abs(mVelocity[axis]) < kRestSpeed) mVelocity[axis] = 0;
    }
    mContent->SetAnchoredPosition(position);
}

void ScrollRect::ShowOnBar() {
    if (!mBar) return;
    const int axis = MainAxis();
    const float view = mViewport->Size()[axis], hidden = Travel().Size()[axis];
    // While this is set, OnBarMoved ignores the bar; otherwise showing the position could set it
    // again and end a fling.
    mMovingBar = true;
    // The handle is the visible share: a view of 300 with 700 hidden gives 0.3.
    mBar->SetSize(hidden < 1 ? 1 : view / (view + hidden));
    mBar->SetValue(Normalized(axis));
    mMovingBar = false;
}

void ScrollRect::OnBarMoved(float value) {
    if (!mMovingBar && mContent) SetNormalized(MainAxis(), value);
}

}  // namespace dusk

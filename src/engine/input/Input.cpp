/*
 * Runs in the frame loop's input phase and plays the platform's events, in order, through one
 * shared PointerEvent. Keyboard events go to the focused component. Pointer events are hit-tested
 * afresh, then update the hover, then a running drag, and only then start or end a press. The
 * receivers are chosen at the press, so later notices reach them wherever the pointer goes.
 */
#include "engine/input/Input.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace dusk {
namespace {

template <class Handler>
void Notify(const Ref<Node>& node, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    for (const Ref<Component>& component : node->GetComponents<Component>()) {
        Handler* handler = dynamic_cast<Handler*>(component.Get());
        // A component destroyed by an earlier handler gives a null `handler`, which keeps
        // `component->` from throwing DeadRef.
        if (handler && component->IsActiveAndEnabled()) Guarded([&] { (handler->*notice)(event); });
    }
}

bool Holds(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

}  // namespace

Vec2 PointerEvent::WorldPosition() const { return Camera::ScreenToWorld(camera.Get(), position); }

Input::Input() { Service<FrameLoop>().On(Phase::Input) += {this, &Input::Run}; }

void Input::SetFocus(const Ref<Component>& handler) {
    if (handler == mFocus) return;
    // The new focus is stored before the notice, so a SetFocus called from OnFocusLost is not
    // overwritten.
    if (const auto former = std::exchange(mFocus, handler).As<IKeyboardHandler>()) former->OnFocusLost();
}

void Input::Run() {
    mWasPressed = mWasReleased = false;
    std::erase_if(mTouches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : mTouches) touch.phase = TouchPhase::Stationary;

    using Kind = InputEvent::Kind;
    for (const InputEvent& event : std::vector(Platform::Current().Events())) {
        if (event.kind == Kind::Text || event.kind == Kind::Composition || event.kind == Kind::Key) {
            if (const auto focus = mFocus.As<IKeyboardHandler>()) focus->OnKeyboard(event);
            continue;
        }
        if (event.touch) TrackTouch(event);
        // A release that never came, as when the window lost the pointer, must not leave a press hanging.
        if (event.kind == Kind::PointerDown && mHeld) {
            // Without a hit the click test in Release cannot match the pressed node, so the old
            // press ends without a click.
            mEvent.hit = nullptr;
            Release();
        }
        if (event.kind != Kind::Wheel) mEvent.position = event.position;
        const Hit hit = HitTest(mEvent.position);
        mEvent.hit = hit.node;
        mEvent.scroll = event.scroll;
        Hover(hit.node);
        // This runs for a release too, so the drag hears the final position before OnEndDrag.
        if (mHeld) Drag();

        if (event.kind == Kind::PointerDown) Press(hit);
        if (event.kind == Kind::Wheel) Notify(DragReceiver(hit.node), &IDragHandler::OnScroll, mEvent);
        if (event.kind == Kind::PointerUp) {
            if (mHeld) Release();
            if (event.touch) Hover(nullptr);
        }
    }
}

void Input::Press(const Hit& hit) {
    mHeld = mWasPressed = true;
    mEvent.pressPosition = mLastDragPosition = mEvent.position;
    mEvent.delta = Vec2(0);
    mEvent.camera = hit.camera;
    mPressed = PressReceiver(hit.node);
    mDragged = DragReceiver(hit.node);
    // Done before the notices, so that OnPointerDown can take the focus. A press on the focused
    // component's own node keeps it.
    if (mFocus && mFocus->GetNode() != mPressed.Get()) SetFocus(nullptr);
    Notify(mPressed, &IPointerHandler::OnPointerDown, mEvent);
    Notify(mDragged, &IDragHandler::OnPotentialDrag, mEvent);
}

void Input::Drag() {
    if (!mDragged || mEvent.position == mLastDragPosition) return;
    mEvent.delta = mEvent.position - mLastDragPosition;
    if (!mEvent.dragging) {
        // The threshold is 10 pixels on a screen 1080 high and 20 on one 2160 high. Until it is
        // reached mLastDragPosition stays at the press, so two moves of 6 pixels the same way add
        // up to 12 and start the drag.
        if (glm::length(mEvent.delta) < kDragThreshold * ScreenSize().y / 1080) return;
        mEvent.dragging = true;
        Notify(mDragged, &IDragHandler::OnBeginDrag, mEvent);
        // Emptying mPressed means that no click follows at the release. A node that receives both
        // press and drag keeps its press and can still be clicked.
        if (mPressed != mDragged) Notify(std::exchange(mPressed, nullptr), &IPointerHandler::OnPointerUp, mEvent);
    }
    mLastDragPosition = mEvent.position;
    Notify(mDragged, &IDragHandler::OnDrag, mEvent);
}

void Input::Release() {
    mHeld = false;
    mWasReleased = true;
    const Ref<Node> pressed = std::exchange(mPressed, nullptr);
    // Decided before OnPointerUp, whose handler may disable or move nodes.
    const bool clicked = PressReceiver(mEvent.hit) == pressed;
    Notify(pressed, &IPointerHandler::OnPointerUp, mEvent);
    if (clicked) Notify(pressed, &IPointerHandler::OnPointerClick, mEvent);
    if (mEvent.dragging) Notify(mDragged, &IDragHandler::OnEndDrag, mEvent);
    // Cleared only now, so that handlers of the release can still tell a drag from a tap.
    mEvent.dragging = false;
    mDragged = nullptr;
}

void Input::Hover(const Ref<Node>& node) {
    std::vector<Ref<Node>> chain;
    for (Ref<Node> each = node; each; each = each->Parent()) chain.push_back(each);
    const std::vector<Ref<Node>> former = std::exchange(mHovered, chain);
    for (const Ref<Node>& each : former) {
        // When the pointer passes from one child to its sibling, only the two children are told;
        // their common ancestors are in both chains.
        if (!Holds(chain, each)) Notify(each, &IPointerHandler::OnPointerExit, mEvent);
    }
    for (const Ref<Node>& each : chain) {
        if (!Holds(former, each)) Notify(each, &IPointerHandler::OnPointerEnter, mEvent);
    }
}

void Input::TrackTouch(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::PointerDown) mTouches = {{event.position, TouchPhase::Began}};
    if (mTouches.empty()) return;
    Touch& touch = mTouches.front();
    touch.position = event.position;
    if (event.kind == InputEvent::Kind::PointerUp) touch.phase = TouchPhase::Ended;
    // Only Stationary turns into Moved, so a down and a move in the same frame still read as
    // Began.
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
}

}  // namespace dusk

#pragma once

#include "engine/input/PointerEvent.h"

namespace dusk {

/// The one switch that allows touching a card.
class CanBeInteractedWith : public Component {
public:
    bool InteractionAllowed = true;
};

/// Knows, each frame, whether the card may be played.
class CanBeUsed : public Component {
public:
    void Update() override;

    bool CanUse() const { return mCanUse; }
    /// Why it may not; empty outside its owner's turn.
    const std::string& CannotTips() const { return mCannotTips; }

private:
    bool mCanUse = false;
    std::string mCannotTips;
};

/// A press lifts the card and shows its keywords; a release drops it.
class CanBeHighlight : public Component, public IPointerHandler, public IDragHandler {
public:
    bool Highlighted() const { return mHighlighted; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    bool mHighlighted = false;
    float mMoveDistance = 0;
};

/// A drag makes the card follow the finger; the release plays it or sends it back.
class CanBeDrag : public Component, public IPointerHandler, public IDragHandler {
public:
    bool Dragging() const { return mDragging; }

    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void ShowRefusal();

    bool mDragging = false;
    bool mIsFlyTips = false;
    float mMoveDistance = 0;
};

}  // namespace dusk

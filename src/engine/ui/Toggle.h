#pragma once

#include "engine/ui/Selectable.h"

namespace dusk {

class Toggle;

/// Keeps at most one of its toggles on. Attribute: `allowSwitchOff`.
class ToggleGroup : public Component {
public:
    void Load(Attributes& attributes) override;

    /// The one that is on, if any.
    Ref<Toggle> ActiveToggle() const;
    bool AnyTogglesOn() const { return static_cast<bool>(ActiveToggle()); }
    void SetAllTogglesOff();

    /// Whether a tap on the one that is on turns it off. Code always can.
    bool allowSwitchOff = true;

private:
    friend class Toggle;
    Ref<Toggle> mLastOn;
};

/// A control that a tap turns on or off. Without a group of its own it joins the nearest one above it.
/// Attributes: `isOn`, `group`, `mark` (a node that is active while it is on), and those of `Selectable`.
class Toggle : public Selectable {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return mOn; }
    /// A change is told just as a tap is: first by the toggle that it turns off, then by this one.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Ref<ToggleGroup> Group() const;
    void SetGroup(const Ref<ToggleGroup>& group);

    Event<bool> onValueChanged;

protected:
    void OnEnable() override { ClaimGroup(true); }

private:
    void Set(bool on, bool notify);
    void ClaimGroup(bool notify);

    Ref<ToggleGroup> mGroup;
    Ref<Node> mMark;
    bool mOn = false;
};

}  // namespace dusk

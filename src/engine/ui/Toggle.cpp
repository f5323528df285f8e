/*
 * Switches toggles on and off and keeps those of a group exclusive. Taps and code pass through
 * Set, which updates the mark, lets ClaimGroup turn off the former toggle, and then notifies. The
 * group stores only the last claimant, so ActiveToggle checks that it is still on and still
 * belongs to this group.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(Toggle);
DUSK_COMPONENT(ToggleGroup);

void ToggleGroup::Load(Attributes& attributes) { attributes("allowSwitchOff", allowSwitchOff); }

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    return mLastOn && mLastOn->IsOn() && mLastOn->Group().Get() == this ? mLastOn : nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    if (const Ref<Toggle> toggle = ActiveToggle()) toggle->SetIsOn(false);
}

void Toggle::Load(Attributes& attributes) {
    Selectable::Load(attributes);
    attributes("isOn", mOn);
    attributes("group", mGroup);
    if (attributes("mark", mMark)) mMark->SetActive(mOn);
    if (const auto group = Group(); group && mOn && !group->AnyTogglesOn()) group->mLastOn = this;
}

void Toggle::CopyState(const Component& original) {
    Selectable::CopyState(original);
    const auto& other = static_cast<const Toggle&>(original);
    if (!mGroup) mGroup = other.mGroup;
    mOn = other.mOn;
    if (mMark) mMark->SetActive(mOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const Ref<ToggleGroup> group = Group();
    if (IsInteractable() && (!mOn || !group || group->allowSwitchOff)) SetIsOn(!mOn);
}

Ref<ToggleGroup> Toggle::Group() const { return mGroup ? mGroup : GetNode()->GetComponentInParent<ToggleGroup>(); }

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    mGroup = group;
    ClaimGroup(true);
}

void Toggle::Set(bool on, bool notify) {
    if (on == mOn) return;
    mOn = on;
    if (mMark) mMark->SetActive(on);
    ClaimGroup(notify);
    if (notify) onValueChanged(on);
}

void Toggle::ClaimGroup(bool notify) {
    const Ref<ToggleGroup> group = mOn ? Group() : nullptr;
    if (!group) return;
    const Ref<Toggle> former = group->ActiveToggle();
    // Recorded before the former toggle goes off, so that its listeners already find this one
    // active. The nested Set(false) claims nothing, because ClaimGroup looks for a group only
    // while its toggle is on.
    group->mLastOn = this;
    if (former && former.Get() != this) former->Set(false, notify);
}

}  // namespace dusk

/*
 * Moves a component through its life and keeps the table from tags to factories. Wake happens
 * once, RefreshLive sends a notice only when the combined state changes, and Retire is final. Each
 * sets its flag before the notice, so a nested call sees the new state.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace dusk {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    RefreshLive();
}

void Component::SetActive(bool active) const { mNode->SetActive(active); }

void Component::Wake() {
    if (mAwake || mRetired || !mNode->IsActiveInHierarchy()) return;
    mAwake = true;
    Guarded([this] { Awake(); });
}

void Component::RefreshLive() {
    const bool live = mAwake && mEnabled && !mRetired && mNode->IsActiveInHierarchy();
    if (live == mLive) return;
    mLive = live;
    if (live && mTicks && !mScheduled) Service<Scenes>().Schedule(*this);
    Guarded([this, live] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(mRetired, true)) return;
    // With mRetired set this can only switch off, so OnDisable comes before OnDestroy.
    RefreshLive();
    if (mAwake) Guarded([this] { OnDestroy(); });
}

// A local static exists from its first use, so registrations during static initialization can come
// in any order.
static std::map<std::string_view, ComponentTags::Factory>& Factories() {
    static std::map<std::string_view, ComponentTags::Factory> factories;
    return factories;
}

bool ComponentTags::Register(std::string_view tag, Factory factory) { return Factories().emplace(tag, factory).second; }

ComponentTags::Factory ComponentTags::Find(std::string_view tag) {
    const auto found = Factories().find(tag);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace dusk

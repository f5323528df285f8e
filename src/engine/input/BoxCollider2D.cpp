/*
 * Keeps the enabled colliders in a service that is made when the list is first needed. That
 * service joins the fixed update, where triggers compare their present overlaps with those of the
 * step before and report the new ones. Hit tests read the same list through All.
 */
#include "engine/input/BoxCollider2D.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(BoxCollider2D);

struct BoxCollider2D::Registry : Object {
    Registry() {
        // Asked for first, so that Input is the older service and outlives this one at shutdown.
        Service<Input>();
        Service<FrameLoop>().On(Phase::FixedUpdate) += {this, &Registry::RunTriggers};
    }

    void RunTriggers() {
        for (const Ref<BoxCollider2D>& collider : std::vector(enabled)) {
            if (collider && collider->isTrigger) collider->FindNewcomers();
        }
    }

    std::vector<Ref<BoxCollider2D>> enabled;
};

const std::vector<Ref<BoxCollider2D>>& BoxCollider2D::All() { return Service<Registry>().enabled; }

void BoxCollider2D::Load(Attributes& attributes) {
    attributes("size", size);
    attributes("offset", offset);
    attributes("trigger", isTrigger);
}

void BoxCollider2D::CopyState(const Component& original) {
    const auto& other = static_cast<const BoxCollider2D&>(original);
    size = other.size;
    offset = other.offset;
    isTrigger = other.isTrigger;
}

Rect BoxCollider2D::LocalBox() const {
    // A size of 4 by 2 with the offset (1, 0) gives the corners (-1, -1) and (3, 1).
    const Rect box = size ? Rect{*size * -0.5f, *size * 0.5f} : GetNode()->LocalRect();
    return {box.min + offset, box.max + offset};
}

bool BoxCollider2D::Contains(Vec2 worldPoint) const {
    return GetNode()->World().Determinant() != 0 && LocalBox().Contains(GetNode()->ToLocal(worldPoint));
}

void BoxCollider2D::OnEnable() { Service<Registry>().enabled.emplace_back(this); }

void BoxCollider2D::OnDisable() {
    std::erase(Service<Registry>().enabled, Ref(this));
    // Forgotten, so that whatever still overlaps is reported anew after the next enabling.
    mInside.clear();
}

void BoxCollider2D::FindNewcomers() {
    // With A and B inside before, and B and C now, only C is reported. The new list is complete
    // before any handler runs, and the loop over it walks a copy, because a handler that disables
    // this collider clears it.
    const auto former = std::exchange(mInside, {});
    for (const Ref<BoxCollider2D>& other : All()) {
        if (other.Get() != this && !WorldBounds().Intersection(other->WorldBounds()).IsEmpty())
            mInside.push_back(other);
    }
    for (const Ref<BoxCollider2D>& other : std::vector(mInside)) {
        if (std::ranges::find(former, other) != former.end()) continue;
        for (const Ref<ITriggerHandler>& handler : GetNode()->GetComponents<ITriggerHandler>()) {
            if (handler && other) handler->OnTriggerEnter2D(*other);
        }
    }
}

}  // namespace dusk

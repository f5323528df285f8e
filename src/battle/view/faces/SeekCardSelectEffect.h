#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"

namespace dusk {

/// The flight of a reward item, which has a trail "ObjTaril" and a canvas group "Root".
namespace SeekCardSelectEffect {

/// Flies the item to the target with a sound. The callback comes a second after it has vanished there.
void Play(const Ref<Node>& targetPoint, const Ref<Node>& card, Delegate<> onHideCardComplete = {});
/// The motion alone, to a point of the item's parent. `onVanished` comes on arrival.
void Fly(const Ref<Node>& card, Vec2 localTarget, std::function<void()> onVanished = {});

}  // namespace SeekCardSelectEffect

}  // namespace dusk

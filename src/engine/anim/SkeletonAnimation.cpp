/*
 * Plays a queue of clips whose front entry is the current one. SetAnimation empties the queue and
 * AddAnimation appends; whichever entry reaches the front is started by BeginFirst, and Animate
 * moves the queue along.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Load(Attributes& attributes) {
    ClipPlayer::Load(attributes);
    attributes.Each("clip", [this](Attributes& element) {
        std::string name;
        element.Require("name", name);
        AddClip(element, name);
    });
    if (std::string start; attributes("start", start)) {
        HasClip(start) ? SetAnimation(start, true) : attributes.Complain("has no clip " + start);
    }
    // Read after the start clip has begun, so that clip does not blend in.
    attributes("blend", mBlend);
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    if (HasClip(name)) ClearTracks();
    AddAnimation(name, loop);
}

void SkeletonAnimation::AddAnimation(std::string_view name, bool loop, float delay) {
    const int clip = RequireClip(name);
    if (clip == kNoClip) return;
    mQueue.push_back({clip, loop, delay});
    // The first entry starts at once, whatever its delay.
    if (mQueue.size() == 1) BeginFirst();
}

void SkeletonAnimation::ClearTracks() { mQueue.clear(); }

void SkeletonAnimation::BeginFirst() {
    // The flag belongs to the clip, so it is set at each start; one clip can be queued both
    // looping and not.
    SetLooping(mQueue.front().clip, mQueue.front().loop);
    Begin(mQueue.front().clip, mBlend);
}

void SkeletonAnimation::Animate() {
    // A looping clip gives way after its first lap, or once the delay has passed. The last entry
    // stays queued after it ends.
    if (mQueue.size() > 1 && (mQueue[1].delay > 0 ? Elapsed() >= mQueue[1].delay : IsPastEnd())) {
        mQueue.pop_front();
        BeginFirst();
    }
    // Comes last, as it may destroy this component.
    if (!mQueue.empty()) Advance();
}

}  // namespace dusk

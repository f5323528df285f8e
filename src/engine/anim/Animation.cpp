/*
 * Plays a single clip: Load adds it, OnEnable shows its opening pose, and Animate advances it and
 * reports the end once.
 */
#include "engine/anim/Animation.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(Animation);
DUSK_COMPONENT(Director);

void Animation::Load(Attributes& attributes) {
    ClipPlayer::Load(attributes);
    attributes("autoplay", mAutoplay);
    Begin(AddClip(attributes, ""));
}

void Animation::OnEnable() {
    mPlaying = mPlaying || mAutoplay;
    Seek(mAutoplay ? 0 : Position());
}

void Animation::Animate() {
    if (!mPlaying || !Advance() || !IsPastEnd()) return;
    if (Playing() != kNoClip && ClipAt(Playing()).loop) return;
    mPlaying = false;
    // Set before the event, so that a handler that calls Play rewinds instead of resuming at the
    // end.
    mFinished = true;
    onFinished();
}

void Animation::Play() {
    mPlaying = true;
    if (mFinished) Rewind();
}

void Animation::Seek(float seconds) {
    mFinished = false;
    Begin(Playing(), 0, std::max(seconds, 0.f));
    Show();
}

}  // namespace dusk

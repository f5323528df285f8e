/*
 * Moves one property of a node from a start value to an end value. Animate runs a clock that
 * includes the delay, Show turns it into a lap and a share of that lap, and Read and Write
 * translate between the property and a Vec2. The direction is 1 forwards, -1 backwards and 0 at
 * rest; with no positive loop count, running forwards never completes.
 */
#include "engine/anim/TweenAnimation.h"

#include "engine/anim/Tint.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/CanvasGroup.h"

namespace dusk {

DUSK_COMPONENT(TweenAnimation);

std::vector<Ref<TweenAnimation>> TweenAnimation::ById(const Node& node, std::string_view id) {
    auto tweens = node.GetComponents<TweenAnimation>();
    std::erase_if(tweens, [id](const Ref<TweenAnimation>& tween) { return tween->mId != id; });
    return tweens;
}

void TweenAnimation::Load(Attributes& attributes) {
    attributes("id", mId);
    attributes.Require("kind", mKind);
    attributes("from", mFrom);
    attributes.Require("to", mTo);
    attributes("duration", mDuration);
    attributes("delay", mDelay);
    attributes("ease", mEase);
    attributes("loops", mLoops);
    attributes("yoyo", mYoyo);
    attributes("relative", mRelative);
    attributes("autoPlay", mAutoPlay);
}

void TweenAnimation::OnEnable() {
    if (mAutoPlay) Restart();
}

void TweenAnimation::Restart() {
    mTime = 0;
    mDirection = 1;
    // A delayed tween must not hide the start of an earlier one on the same value.
    if (mDelay == 0 || GetComponent<TweenAnimation>().Get() == this) Show();
}

void TweenAnimation::Animate() {
    if (mDirection == 0) return;
    const float before = mTime;
    mTime = std::max(mTime + Time::Delta() * static_cast<float>(mDirection), 0.f);
    if (mLoops > 0) mTime = std::min(mTime, Duration());
    // Going backwards, the frame that drops below the delay must still show, or the value would
    // stop just short of its start.
    if (std::max(before, mTime) >= mDelay) Show();

    const bool completed = mDirection > 0 && mLoops > 0 && mTime >= Duration();
    if (completed || (mDirection < 0 && mTime == 0)) mDirection = 0;
    // Called after the direction is cleared, so a handler that restarts the tween is not undone.
    if (completed) onComplete();
}

void TweenAnimation::Show() {
    // A start value that was not given is read at the first showing and kept, so later restarts
    // begin from the same place.
    if (!mFrom) mFrom = Read();
    const float laps = mDuration > 0 ? std::max(mTime - mDelay, 0.f) / mDuration : 1;
    // The cap keeps the end on the last lap: with 3 loops, laps of 3 give lap 2 and t of 1, not a
    // fresh lap at 0.
    const int lap = mLoops > 0 ? std::min(static_cast<int>(laps), mLoops - 1) : static_cast<int>(laps);
    // Odd laps run back under yoyo: laps of 1.25 give t of 0.75. Two yoyo loops therefore end at
    // the start value.
    const float t = mYoyo && lap % 2 == 1 ? lap + 1 - laps : laps - lap;
    Write(Lerp(*mFrom, mRelative ? *mFrom + mTo : mTo, Evaluate(mEase, t)));
}

// Single numbers fill both halves of the vector, and Write uses x for them. The default serves the
// three moves.
Vec2 TweenAnimation::Read() {
    switch (mKind) {
        case Kind::Scale: return GetNode()->Scale();
        case Kind::Rotate: return Vec2(GetNode()->Rotation());
        case Kind::Size: return GetNode()->SizeDelta();
        case Kind::Fade: return Vec2(Alpha());
        default: return GetNode()->AnchoredPosition();
    }
}

void TweenAnimation::Write(Vec2 value) {
    Node& node = *GetNode();
    switch (mKind) {
        case Kind::Move: return node.SetAnchoredPosition(value);
        // Keeps the other axis as it is now, so a MoveX and a MoveY can run together.
        case Kind::MoveX: return node.SetAnchoredPosition({value.x, node.AnchoredPosition().y});
        case Kind::MoveY: return node.SetAnchoredPosition({node.AnchoredPosition().x, value.y});
        case Kind::Scale: return node.SetScale(value);
        case Kind::Rotate: return node.SetRotation(value.x);
        case Kind::Size: return node.SetSizeDelta(value);
        case Kind::Fade: Alpha() = value.x;
    }
}

// Picks the CanvasGroup first, then the Graphic, and adds a Tint only when the node has neither.
// Read and Write both come through here, so they work on the same number.
float& TweenAnimation::Alpha() {
    if (const auto group = GetComponent<CanvasGroup>()) return group->alpha;
    if (const auto graphic = GetComponent<Graphic>()) return graphic->color.a;
    return GetNode()->GetOrAddComponent<Tint>()->color.a;
}

}  // namespace dusk

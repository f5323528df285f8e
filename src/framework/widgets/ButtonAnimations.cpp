/*
 * Answers taps with short changes of size. ButtonAnimation restores its face with a delayed
 * routine and sorts clicks by its state, while ButtonScaleAnimation sends each press and recovery
 * through ScaleTo, which pauses the target's earlier tweens first. Only the recovery begun by a
 * release is kept in mRelease and reports its end.
 */
#include "framework/widgets/ButtonAnimations.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(ButtonAnimation);
DUSK_COMPONENT(ButtonScaleAnimation);

void ButtonAnimation::OnPointerClick(const PointerEvent&) {
    // Otherwise an earlier click's routine would restore the size too soon.
    mShrink.Stop();
    if (const Ref<Node> face = GetNode()->Child(0)) {
        face->SetScale(0.95f);
        mShrink = After(face, 0.14f, [face] { face->SetScale(1); });
    }
    if (std::exchange(mState, FuncBtnState::CLICKED) == FuncBtnState::CLICKED) {
        FlyTextTips();
    } else {
        OnClickHandler(mParent);
    }
}

void ButtonScaleAnimation::Load(Attributes& attributes) {
    attributes("target", mScaleTarget);
    attributes("pressedScale", mScaleValue);
    attributes("duration", mScaleDuration);
}

void ButtonScaleAnimation::Start() {
    if (!mScaleTarget) mScaleTarget = GetNode();
}

// A lifted finger also leaves, which must not cost the release its callback.
void ButtonScaleAnimation::OnPointerExit(const PointerEvent&) {
    if (!mRelease.IsPlaying()) PlayRecoverAnima(false);
}

void ButtonScaleAnimation::OnPointerUp(const PointerEvent&) { PlayRecoverAnima(true); }

void ButtonScaleAnimation::PlayRecoverAnima(bool isCallBack) {
    const Tween recover = ScaleTo(Vec2(1));
    if (isCallBack) mRelease = recover.OnComplete(OnScaleFinished);
}

Tween ButtonScaleAnimation::ScaleTo(Vec2 scale) {
    if (!mScaleTarget) return {};
    PauseTweens(mScaleTarget);
    return mScaleTarget->ScaleTo(scale, mScaleDuration);
}

}  // namespace dusk

#pragma once

#include "engine/core/Delegate.h"
#include "engine/input/PointerEvent.h"

namespace dusk {

enum class FuncBtnState { NORMAL, CLICKED };

/// Shrinks its first child for a moment at each click. Only the first click after it is enabled reaches the handler.
class ButtonAnimation : public Component, public IPointerHandler {
public:
    /// Chooses what `OnClickHandler` is given.
    void SetParent(Ref<Node> parent) { mParent = std::move(parent); }
    void FlyTextTips() const { OnFlyTipsTextCallBack(); }
    FuncBtnState State() const { return mState; }

    void OnEnable() override { mState = FuncBtnState::NORMAL; }
    void OnPointerClick(const PointerEvent&) override;

    Event<Ref<Node>> OnClickHandler;
    /// Hears the later clicks.
    Delegate<> OnFlyTipsTextCallBack;

private:
    Ref<Node> mParent;
    FuncBtnState mState = FuncBtnState::NORMAL;
    RoutineHandle mShrink;
};

/// Shrinks a node while it is pressed. Attributes: `target` (its own node by default), `pressedScale`, `duration`.
class ButtonScaleAnimation : public Component, public IPointerHandler {
public:
    void SetScaleTarget(Ref<Node> target) { mScaleTarget = std::move(target); }
    void PlayScaleAnima() { ScaleTo(mScaleValue); }
    void PlayRecoverAnima(bool isCallBack);

    void Load(Attributes& attributes) override;
    void Start() override;
    void OnPointerDown(const PointerEvent&) override { PlayScaleAnima(); }
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    /// When it has its size back after a release.
    Delegate<> OnScaleFinished;

private:
    Tween ScaleTo(Vec2 scale);

    Ref<Node> mScaleTarget;
    Vec2 mScaleValue{0.95f};
    float mScaleDuration = 0.14f;
    Tween mRelease;
};

}  // namespace dusk

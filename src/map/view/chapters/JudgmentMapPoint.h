#pragma once

#include "map/view/chapters/MapPointView.h"

namespace dusk {

/// A point of the Last Judgment. A tap on it first draws the way there.
class JudgmentMapPoint : public MapPointView {
public:
    void OnPointerClick(const PointerEvent& event) override;

    /// Grows to full size with its focus mark on; false is `ShowUnFocus`.
    void ShowFocus(bool isShow, Delegate<> onShowFinished = {});
    /// Shrinks, and leaves the focus mark as it is.
    void ShowUnFocus(Delegate<> onShowFinished = {});
    /// The look of the day's first point, at once.
    void FocusStatus() { SetStatus(1.2f, true); }
    /// The plain look, at once.
    void UnFocusStatus() { SetStatus(1, false); }

private:
    void Bind(Binder& bind) override;
    void ShowPointIconByType(MapPointType kind) override;
    void SetStatus(float scale, bool hasFocus);

    Ref<Node> mObjFocus, mObjSwordShowEffect, mObjSwordHideEffect;
    Ref<SpriteRenderer> mSptLastJudgmentStartPoint, mSptFreeInquiryPoint;
};

}  // namespace dusk

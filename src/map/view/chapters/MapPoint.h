#pragma once

#include "map/view/chapters/MapPointView.h"

namespace dusk {

/// A point on the road through the North or Greece.
class MapPoint : public MapPointView {
public:
    void OnPointerClick(const PointerEvent& event) override;

    /// The first chest that waits for the player brings up its tutorial.
    void ShowWaitEffect(bool isShow);
    /// These points have no focus mark.
    void SetFocus(bool) {}
    /// Calls back at once.
    void ShowSwordShowEffect(const Delegate<>& onShowFinishedCallBack) { onShowFinishedCallBack(); }
    /// Calls back after a second, in place of any call still pending.
    void ShowSwordHideEffect(Delegate<> onShowFinishedCallBack);

private:
    void ShowPointIconByType(MapPointType kind) override;

    TimeDelay mTDSwordHideEffect;
};

}  // namespace dusk

#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

/// Shows the toasts that `ShowToast` posts, one at a time, on every screen from the first home screen on.
class TipsUICtrl : public BaseUI {
public:
    TipsUICtrl();

    /// Replaces the toast that is shown. It stands for a moment, then rises and fades for `flyTime` seconds.
    void ShowTips(const std::string& content, float flyTime);

private:
    void Bind(Binder& bind) override;
    void OnShowTips(int id, const Any& text, const Any& flyTime);

    Ref<Node> mCloneTips;
    Ref<Node> mLastTip;
};

}  // namespace dusk

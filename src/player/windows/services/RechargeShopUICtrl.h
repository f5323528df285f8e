#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Image;
class Text;

/// Trades rewarded videos for hourglasses. Each view of the day pays its own amount, and a cool-down follows it.
class RechargeShopUICtrl : public BaseUI {
public:
    RechargeShopUICtrl();

    /// For a store that sells hourglasses: `text` is their number, or else the reason for the failure.
    void OnPurchaseResult(bool succeeded, const std::string& text);
    void UpdateBtnAddHourglassStatus(bool enable);

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnResume() override;

    void OnAdFreeTimeChange(int seconds);
    void OnBtnAddHourglassClick();
    void OnPreparedShowAD();
    void OnAdsComplete();

    Ref<Text> mTxtHourglassCount;
    Ref<Text> mTxtFreeTimeDown;
    Ref<Image> mImgAddHourglass;
    Ref<Image> mTitle;
    /// What the video that was asked for pays. It is fixed then, since the views left fall while it plays.
    std::optional<int> mPromised;
};

}  // namespace dusk

#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Button;
class Image;
class Text;

/// The newcomer's gift of hourglasses and soul awards. It can be opened once, some hours after the profile was made.
class HomePageGiftUICtrl : public BaseUI {
public:
    HomePageGiftUICtrl();

private:
    void Bind(Binder& bind) override;
    void OnStart() override;
    void OnResume() override;

    void ShowUI();
    Routine GiftCountDown();
    void OnBtnOpenClick();
    void OnBtnJoinQQClick();
    void ShowGiftAward();
    void ShowSouls();
    void OnAwardsShown();

    Ref<Text> mTxtTime;
    Ref<Button> mBtnOpen;
    Ref<Image> mImgOpenBtn;
    Ref<Text> mTxtOpenBtn;
    Ref<Text> mTxtQQ;
};

}  // namespace dusk

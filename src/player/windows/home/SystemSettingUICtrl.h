#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class CanvasGroup;
class Image;
class Text;

/// The player's name and id, the sound switch, and the ways to the language, contact and redeem-code windows.
class SystemSettingUICtrl : public BaseUI {
public:
    SystemSettingUICtrl();

private:
    void Bind(Binder& bind) override;
    void OnUIInit() override;
    Routine Active(Any data) override;
    Routine UnActive() override;
    void OnResume() override;

    void OnSoundOnOrOffCall();

    Ref<CanvasGroup> mMakeCG;
    Ref<CanvasGroup> mRoots;
    Ref<Text> mNameLabel;
    Ref<Text> mNameText;
    Ref<Text> mIDText;
    Ref<Image> mSoundIcon;
    Ref<Text> mSoundText;
};

}  // namespace dusk

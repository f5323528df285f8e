/*
 * Shows the player's settings and opens the windows that change them. OnUIInit fills the texts
 * that stay fixed while the window is open, Active fades the content in and draws the sound
 * button, and OnResume reads the name. The sound state lives in GamePlayer, and both the button
 * and the music are set from it after each switch.
 */
#include "player/windows/home/SystemSettingUICtrl.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/audio/BGMMgr.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "player/backend/NetManager.h"
#include "player/state/GamePlayer.h"
#include "player/windows/home/ChangenameUICtrl.h"
#include "player/windows/home/ManuallyChangeLanguageUICtrl.h"
#include "player/windows/home/SoundSwitch.h"
#include "player/windows/services/CDKEYUICtrl.h"
#include "player/windows/services/ContactTheOfficialUICtrl.h"

namespace dusk {

SystemSettingUICtrl::SystemSettingUICtrl() : BaseUI(WindowDef::SystemSettingUI, PanelType::PanelNormal) {
    mEnterAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Blur;
}

void SystemSettingUICtrl::Bind(Binder& bind) {
    // The same node is the backdrop that fades and a button that closes the window.
    bind(mMakeCG, "MaskBtn");
    bind(mRoots, "Roots");
    bind(mNameLabel, "Name");
    bind(mNameText, "Name_text");
    bind(mIDText, "ID_text");
    bind(mSoundIcon, "Sound_icon");
    bind(mSoundText, "Sound_text");
    bind.Click("MaskBtn", {this, &BaseUI::Close});
    bind.Click("BtnClose", {this, &BaseUI::Close});
    bind.Click("Sound_on_off", {this, &SystemSettingUICtrl::OnSoundOnOrOffCall});
    bind.Click("Rename_Button", {this, [] { ShowPage<ChangenameUICtrl>(); }});
    bind.Click("Language", {this, [] { ShowPage<ManuallyChangeLanguageUICtrl>(); }});
    bind.Click("Contact_official", {this, [] { ShowPage<ContactTheOfficialUICtrl>(); }});
    bind.Click("CDKEY", {this, [] { ShowPage<CDKEYUICtrl>(); }});
}

void SystemSettingUICtrl::OnUIInit() {
    BaseUI::OnUIInit();
    mNameLabel->SetText(UtilExtension::LabelAndValue(Localize("Localization_13"), ""));
    // Without a connection there is no key to ask for, so a localized text stands in its place. If
    // the result is empty, the whole ID row is hidden.
    const std::string id = NetManager::IsNetConnectting() ? NetManager::Instance().UKey() : Localize("Localization_28");
    mIDText->SetText(id);
    Item("ID")->SetActive(!id.empty());
}

Routine SystemSettingUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mMakeCG->FadeTo(1, 0.33f);
    mRoots->FadeTo(1, 0.33f);
    ShowSoundSwitch(*mSoundIcon, *mSoundText);
}

// Only the fade of mRoots is awaited, so the routine ends after about 0.2 seconds while the
// backdrop's 0.3 second fade runs beside it. Without a node there is nothing to fade.
Routine SystemSettingUICtrl::UnActive() {
    if (!GetNode()) co_return;
    mMakeCG->FadeTo(0, 0.3f);
    co_await mRoots->FadeTo(0, 0.2f);
}

// Reading the name here instead of in OnUIInit picks up a rename made in the window that
// Rename_Button opens.
void SystemSettingUICtrl::OnResume() {
    BaseUI::OnResume();
    mNameText->SetText(GamePlayer::Instance().PlayerName());
}

void SystemSettingUICtrl::OnSoundOnOrOffCall() {
    GamePlayer& player = GamePlayer::Instance();
    // The setting is flipped first because the button and the choice of music below both read it
    // back.
    player.SetWhetherSound(!player.WhetherSound());
    player.SaveGameData();
    ShowSoundSwitch(*mSoundIcon, *mSoundText);
    if (player.WhetherSound())
        SoundManager::Instance().PlayMainUIBGM();
    else
        BGMMgr::Instance().StopBGM();
}

}  // namespace dusk

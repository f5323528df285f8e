/*
 * Fades in a background and then the content, types out a line, and accepts a tap only once the
 * typing is done. The tap fades the content, plays the end effect and finally calls GoHome, so
 * this window does not drop the run before the effect has finished.
 */
#include "progression/windows/ending/GameResetUICtrl.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/Localize.h"
#include "map/view/MapSwitchEffectUICtrl.h"
#include "player/activities/GameManager.h"
#include "player/state/GamePlayer.h"

namespace dusk {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSecondsPerCharacter = 0.03f;

}  // namespace

void GameResetUICtrl::Bind(Binder& bind) {
    bind(mCGContent, "Content");
    bind(mTxtTips, "TxtTips");
    bind(mBtnBg, "BtnBg");
    bind(mImgBg, "BtnBg");
    bind.Click("BtnBg", {this, &GameResetUICtrl::OnBtnConfirmClick});
}

Routine GameResetUICtrl::Active(Any data) {
    HideRunBar();
    co_await BaseUI::Active(data);
    // Set before the animation starts, so that an early tap is ignored.
    mIsTyping = true;
    mImgBg->SetAlpha(0);
    mCGContent->alpha = 0;
    mTxtTips->SetText("");
    Run(ShowUIAnima());
}

Routine GameResetUICtrl::ShowUIAnima() {
    co_await mImgBg->FadeTo(1, kFadeSeconds);
    co_await mCGContent->FadeTo(1, kFadeSeconds);
    const std::string tips = Localize("Game_Reset_Tips");
    // The full text goes in first because the typing time is taken from its character count: 40
    // characters take 1.2 seconds.
    mTxtTips->SetText(tips);
    co_await mTxtTips->TypeOut(tips, static_cast<float>(mTxtTips->CharacterCount()) * kSecondsPerCharacter);
    mIsTyping = false;
}

void GameResetUICtrl::OnBtnConfirmClick() {
    if (mIsTyping) return;
    // One tap is enough; another would start the fade and the effect again.
    mBtnBg->interactable = false;
    mCGContent->FadeTo(0, kFadeSeconds).OnComplete([this] {
        MapSwitchEffectUICtrl::ShowEffect(kRunEndEffect, {this, &GameResetUICtrl::GoHome});
    });
}

void GameResetUICtrl::GoHome() {
    GamePlayer::Instance().CleanPlayerData();
    GameManager::Instance().ChangeActivity<LoginActivity>();
}

}  // namespace dusk

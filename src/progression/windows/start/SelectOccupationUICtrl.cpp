/*
 * Offers the soul buttons, opens the detail page of the one clicked, and lets the scene take over
 * when that page is done. `OnSoulClick` passes `HideRoot` as the page's callback; `HideRoot`
 * removes the buttons, fades the root out and starts the scene through `SelectOccupationManager`.
 * When the choice is skipped, `OnStart` goes straight to `HideRoot`, for which `Active` must have
 * set `mIsSkipSelect` beforehand.
 */
#include "progression/windows/start/SelectOccupationUICtrl.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/start/OccupationDetailUI.h"
#include "progression/windows/start/SelectOccupationManager.h"

namespace dusk {
namespace {

constexpr std::array kButtonNames = {"BtnFirst", "BtnSecond", "BtnThirty"};
// Matches no index, so `ShowBtnEffectByIndex` turns every light and arrow off.
constexpr int kNoSoul = -1;

}  // namespace

SelectOccupationUICtrl::SelectOccupationUICtrl() : BaseUI(WindowDef::SelectOccupationUI, PanelType::PanelNormal) {
    mEnterAnimation = TransitionType::Fade;
}

void SelectOccupationUICtrl::Bind(Binder& bind) {
    mButtons.clear();
    mEffectList.clear();
    for (int i = 0; i < std::ssize(kButtonNames); ++i) {
        bind(mButtons.emplace_back(), kButtonNames[i]);
        bind(mEffectList.emplace_back(), fmt::format("{}/Effect_UI_LingHun", kButtonNames[i]));
        bind.Click(kButtonNames[i], {this, [this, i] { OnSoulClick(i); }});
    }
    // Lands at index 3, behind the lights of souls 0 to 2, so lighting a soul turns the star off.
    bind(mEffectList.emplace_back(), "ObjTopStar");
    bind(mArrows, "ObjArrow", 3);
    bind(mCGHideRoot, "HideRoot");
    bind(mTxtReAwardTips, "TxtTips");
    bind(mOccupationDesc, "i#SelectOccupationUI_Desc");
}

Routine SelectOccupationUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mIsSkipSelect = !*ValidateUIData<bool>(data);
}

void SelectOccupationUICtrl::OnStart() {
    BaseUI::OnStart();
    for (const Ref<Node>& arrow : mArrows) arrow->SetActive(false);
    SoundManager::Instance().PlaySelectOccupationSound();
    if (mIsSkipSelect) HideRoot();
    GamePlayer::Instance().SaveGameData();
}

void SelectOccupationUICtrl::OnSoulClick(int index) {
    // While a confirmed soul is still handing out its awards, clicks on the buttons must not open
    // another.
    if (const auto* detail = FindWindow<OccupationDetailUI>(); detail && detail->IsShowing() && detail->IsTaken())
        return;
    mOccupationDesc->FadeTo(0, 0.4f);
    ShowPage<OccupationDetailUI>(index, {this, &SelectOccupationUICtrl::HideRoot});
    ShowBtnEffectByIndex(index);
}

void SelectOccupationUICtrl::ShowBtnEffectByIndex(int index) {
    for (int i = 0; i < std::ssize(mEffectList); ++i) mEffectList[i]->SetActive(i == index);
    for (int i = 0; i < std::ssize(mArrows); ++i) mArrows[i]->SetActive(i == index);
}

void SelectOccupationUICtrl::HideRoot() {
    for (const Ref<Node>& button : mButtons) button->SetActive(false);
    ShowBtnEffectByIndex(kNoSoul);
    mCGHideRoot->FadeTo(0, 0.5f);
    SelectOccupationManager::Instance()->PlayDown();
    InitTitleTips();
}

void SelectOccupationUICtrl::InitTitleTips() {
    const bool hasFreeSouls = GamePlayer::Instance().NewSoulAwardNum() > 0;
    // A normal choice without free awards gets no tip. A skipped one gets a tip either way, and
    // the free wording wins when the number is above 0.
    if (!mIsSkipSelect && !hasFreeSouls) return;
    mTxtReAwardTips->SetText(
        Localize(hasFreeSouls ? "SelectOccupationUI_ReAward_Tips_Free" : "SelectOccupationUI_ReAward_Tips"));
    // Transparent first, so that the tip fades in when it is switched on 2.2 seconds later and
    // does not flash up at full strength.
    mTxtReAwardTips->SetAlpha(0);
    Delay(2.2f, [this] {
        mTxtReAwardTips->SetActive(true);
        mTxtReAwardTips->FadeTo(1, 0.5f);
    });
}

}  // namespace dusk

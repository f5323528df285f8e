/*
 * Shows a gift that unlocks a set number of hours after the account was created, with a countdown
 * redrawn once a second until it is ready or claimed. The claim flag and the clock are read afresh
 * at each redraw and tap. Opening runs as a chain: ShowGiftAward clears the flag and awards the
 * hourglasses, ShowSouls shows the soul awards, and OnAwardsShown saves.
 */
#include "player/windows/services/HomePageGiftUICtrl.h"

#include "engine/platform/Platform.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "player/state/WallClock.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "progression/windows/tarot/AwardTarotUICtrl.h"
#include "tables/ConstantTable.h"
#include "tables/StoryTables.h"

namespace dusk {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

int Constant(ConstantTable::Id id) { return Table<ConstantTable>().GetParam(id); }

bool IsClaimed() { return GamePlayer::Instance().IsHomePageGift() != 1; }

// Works from the age of the account: with 24 gift hours and an account one hour old, 86400 - 3600
// = 82800 seconds are left. The lower bound makes a ready gift exactly 0, which ShowUI compares
// against, and the upper one keeps the cast to int in range if the clock is set far back.
double SecondsToWait() {
    const double age = WallClock::UnixSeconds() - GamePlayer::Instance().CreateAccountTime();
    return std::clamp<double>(Constant(ConstantTable::GiftHours) * double{kHour} - age, 0,
                              std::numeric_limits<int>::max());
}

// For 93784 seconds this gives "1D 02:03:04"; under a day the day part is left out.
std::string CountDownText(int seconds) {
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", seconds % kDay / kHour, seconds / 60 % 60, seconds % 60);
    return seconds < kDay ? clock : fmt::format("{}D {}", seconds / kDay, clock);
}

}  // namespace

HomePageGiftUICtrl::HomePageGiftUICtrl() : BaseUI(WindowDef::HomePageGiftUI, PanelType::PanelNormal) {
    mEnterAnimation = TransitionType::Fade;
    mExitAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Blur;
}

void HomePageGiftUICtrl::Bind(Binder& bind) {
    bind(mTxtTime, "TxtTime");
    bind(mBtnOpen, "BtnOpen");
    bind(mImgOpenBtn, "BtnOpen");
    bind(mTxtOpenBtn, "TxtOpenBtn");
    bind(mTxtQQ, "TxtQQ");
    bind.Click("BtnOpen", {this, &HomePageGiftUICtrl::OnBtnOpenClick});
    bind.Click("BtnJoinQQ", {this, &HomePageGiftUICtrl::OnBtnJoinQQClick});
    bind.Click("BtnClose", {this, &BaseUI::Close});
}

void HomePageGiftUICtrl::OnStart() {
    BaseUI::OnStart();
    const int group = Constant(ConstantTable::PlayerGroupNumber);
    mTxtQQ->SetText(std::to_string(group));
    // A group number of 0 hides the whole line, not just the digits.
    mTxtQQ->GetNode()->Parent()->SetActive(group != 0);
    Run(GiftCountDown());

    GamePlayer& player = GamePlayer::Instance();
    if (player.IsIntoHomePageGift() != 0) return;
    player.SetIsIntoHomePageGift(1);
    player.SaveGameData();
}

void HomePageGiftUICtrl::OnResume() {
    BaseUI::OnResume();
    ShowUI();
}

void HomePageGiftUICtrl::ShowUI() {
    const bool ready = !IsClaimed() && SecondsToWait() == 0;
    mTxtTime->SetText(CountDownText(IsClaimed() ? 0 : static_cast<int>(SecondsToWait())));
    // The button is greyed but not disabled here, so that a tap can still explain why the gift
    // does not open.
    mImgOpenBtn->color = ready ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
    mTxtOpenBtn->SetText(Localize(IsClaimed() ? "homePageGiftUI_btn_ received" : "homePageGiftUI_btn_open"));
}

Routine HomePageGiftUICtrl::GiftCountDown() {
    while (!IsClaimed() && SecondsToWait() > 0) {
        co_await Seconds(1);
        // The last pass redraws after the wait has run out, which is what lights the button up.
        ShowUI();
    }
}

void HomePageGiftUICtrl::OnBtnOpenClick() {
    if (IsClaimed())
        ShowToast(Localize("homePageGiftUI_ received_tips"), 2);
    else if (SecondsToWait() > 0)
        ShowToast(Localize("homePageGiftUI_open_cd_tips"), 2);
    else
        ShowGiftAward();
}

// Nothing is saved before the hourglasses are paid, so that quitting meanwhile leaves the gift whole.
void HomePageGiftUICtrl::ShowGiftAward() {
    GamePlayer& player = GamePlayer::Instance();
    // Any value but 1 counts as claimed, so clearing the flag first turns later taps away from a
    // second award.
    player.SetIsHomePageGift(0);
    player.SetNewSoulAwardNum(player.NewSoulAwardNum() + Constant(ConstantTable::GiftSoulAwards));
    mBtnOpen->interactable = false;
    AwardTarotUICtrl::Award(AwardTarotUICtrl::AwardType::Hourglass, Constant(ConstantTable::GiftHourglasses),
                            {this, &HomePageGiftUICtrl::ShowSouls});
}

void HomePageGiftUICtrl::ShowSouls() {
    AwardPropertyPage::AwardPropertyData page;
    // For display only: the soul awards were already added in ShowGiftAward.
    page.Properties.push_back({Localize("game_start_reward_title"),
                               Localize("game_start_reward_times", Constant(ConstantTable::GiftSoulAwards))});
    ShowPage<AwardPropertyPage>(std::move(page), {this, &HomePageGiftUICtrl::OnAwardsShown});
}

void HomePageGiftUICtrl::OnAwardsShown() {
    if (mBtnOpen) mBtnOpen->interactable = true;
    GamePlayer::Instance().SaveGameData();
    ShowUI();
}

void HomePageGiftUICtrl::OnBtnJoinQQClick() {
    if (const auto* group = Table<SystemContactTheOfficialTable>().GetLineByID(1))
        Platform::Current().OpenUrl(group->skipUrl);
}

}  // namespace dusk

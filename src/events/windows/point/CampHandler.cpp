/*
 * Serves the options of a camp: resting, forging, and extras that may be unlocked. Resting and
 * forging exclude each other, so taking one gives the other up. The constructor ties option ids to
 * methods, and FillUI loads the camp's row, which the rest options read. Pages opened by resting,
 * forging, digging and forgetting report back on closing, and CloseIfDone ends the event once
 * nothing is left to do.
 */
#include "events/windows/point/CampHandler.h"

#include "events/windows/DivinationPage.h"
#include "events/windows/point/EventSelectTipUICtrl.h"
#include "events/windows/services/ForgeUICtrl.h"
#include "events/windows/services/RecycleUICtrl.h"
#include "map/view/MapSwitchEffectUICtrl.h"
#include "player/state/GamePlayer.h"
#include "tables/ArtifactTables.h"
#include "tables/MapLayoutTables.h"

namespace dusk {
namespace {

constexpr int kRestEffect = 1;

}  // namespace

EventTipsCampingHandler::EventTipsCampingHandler(EventSelectTipUICtrl& ctrl)
    : EventTipsHandler(EventEnum::Camping, ctrl) {
    Serve(Main, &EventTipsCampingHandler::Rest);
    Serve(Sharpen, &EventTipsCampingHandler::FreeForge);
    Serve(Dig, &EventTipsCampingHandler::Practice);
    Serve(Cook, &EventTipsCampingHandler::Cooking);
    Serve(Forget, &EventTipsCampingHandler::Study);
    // An unlocked extra in this list holds the camp open until it is used. Cook is served too, but
    // is not entered here.
    for (const int extra : {Forget, Dig}) {
        if (IsUnlocked(extra)) unlockFuncList.insert(extra);
    }
}

bool EventTipsCampingHandler::FillUI() {
    mCampLine = Table<CampsiteEventTable>().GetLineByID(EventID());
    // Rest and RestHeal dereference the row unchecked, so a camp without one must stop here.
    if (!mCampLine) return false;
    FillHeading(Table<SceneConfigTable>().ChapterPicture("event_camp"), mCampLine->Desc);
    UpdateThemeIDByTextID(mCampLine->TextID);
    mCtrl.UpdateUI(GetFillDesc(), mCampLine->OptionList);
    return true;
}

void EventTipsCampingHandler::OnStop() { GamePlayer::Instance().TriggerArtifact(TriggerEnum::Camping); }

int EventTipsCampingHandler::Rest() {
    // Forging is given up at once, before the effect and the morning page have run.
    GiveUp(Sharpen);
    const DivinationPage::Param morning{
        .ID = IsUnlocked(Meditation) ? mCampLine->MeditationBeforeSleeping : 0,
        .AppendResult = {{.ResultTitle = "Camping_TextDes",
                          .ResultType = Outcome::HealRatio,
                          .ResultParam1 = RestHeal()}},
    };
    // The page's data is captured by value because Rest has returned by the time the effect calls
    // this.
    const auto wake = [this, morning] {
        BaseUI::ShowPage<DivinationPage>(morning, {this, &EventTipsCampingHandler::CloseIfDone});
    };
    MapSwitchEffectUICtrl::ShowEffect(kRestEffect, {this, wake});
    return Done;
}

// The bonuses replace one another and do not add up: HighRest wins over FondDream, and either wins
// over the plain AddHP.
int EventTipsCampingHandler::RestHeal() const {
    if (IsUnlocked(HighRest)) return mCampLine->HighRest;
    return IsUnlocked(FondDream) ? mCampLine->FondDream : mCampLine->AddHP;
}

int EventTipsCampingHandler::FreeForge(int number) {
    // While the forge is open this flag also records whether anything was forged: false now, true
    // after the first forging. OnFreeForgeClosed reads it.
    IsHideOptionBtn = false;
    const auto onForge = [this] {
        IsHideOptionBtn = true;
        GiveUp(Main);
    };
    BaseUI::ShowPage<ForgeUICtrl>({.number = number, .OnForge = {this, onForge}},
                                  {this, &EventTipsCampingHandler::OnFreeForgeClosed});
    return Done;
}

void EventTipsCampingHandler::OnFreeForgeClosed() {
    // Reads the record and puts the flag back to true in one step. If the player left without
    // forging, the option is made available again and resting has not been given up.
    const bool hasForged = std::exchange(IsHideOptionBtn, true);
    if (hasForged) {
        CloseIfDone();
    } else {
        ClearUseFlag(Sharpen);
        mCtrl.TakeBack(Sharpen);
    }
}

int EventTipsCampingHandler::Practice(int gather) {
    // Erased before the page opens, so that CloseIfDone finds the list up to date when the page
    // closes.
    unlockFuncList.erase(Dig);
    AwardArtifacts(Table<GetArtifactListTable>().GetArtifactByID(gather, 1), true, "RECEIVED_THE_FOLLOWING_ARTIFACT",
                   {this, &EventTipsCampingHandler::CloseIfDone});
    return Done;
}

int EventTipsCampingHandler::Study(int number) {
    unlockFuncList.erase(Forget);
    BaseUI::ShowPage<RecycleUICtrl>({.Type = RecycleUICtrl::RecycleType::Recyle, .number = number},
                                    {this, &EventTipsCampingHandler::CloseIfDone});
    return Done;
}

void EventTipsCampingHandler::GiveUp(int funcID) {
    Retire(funcID);
    mFadeOutBtnList.push_back(funcID);
}

// With Forget and Dig unlocked, a used Main is not enough: the list shrinks from two entries to
// one to none, and only then may the camp close.
bool EventTipsCampingHandler::IsClosePage() const { return IsUsed(Main) && unlockFuncList.empty(); }

void EventTipsCampingHandler::CloseIfDone() {
    if (IsClosePage()) CloseEvent();
}

}  // namespace dusk

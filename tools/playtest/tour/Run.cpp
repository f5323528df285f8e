/*
 * Pictures the windows met during a run: rewards of cards, tarots and artifacts, outcomes of
 * events, the bars and the pages behind them, and the pause and guide windows. The stops jump to a
 * chapter for a run to work on, then either open a page directly with made-up contents or change
 * `GamePlayer` and tap their way there. Windows that are opened in turn under the same node names
 * are closed in between, since taps and lookups go by those names.
 */
#include "engine/input/HitTest.h"
#include "events/windows/DivinationPage.h"
#include "events/windows/RandomChangePage.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "playtest/Home.h"
#include "playtest/Map.h"
#include "playtest/Tour.h"
#include "progression/windows/rewards/AwardArtifactPage.h"
#include "progression/windows/rewards/AwardTarotPage.h"
#include "progression/windows/rewards/GetReward.h"
#include "progression/windows/rewards/InitialCardShowUICtrl.h"

namespace dusk {

namespace {

// Pictures one card reward twice, with the second card chosen and then with the first held down,
// so `cards` needs at least two entries. It confirms and waits for the page to close, which lets
// callers run it several times in a row without finding the nodes of the previous page.
void ShowCards(Tour& tour, const std::string& name, std::vector<int> cards) {
    BaseUI::ShowPage<AwardCardPage>({std::move(cards), true, true, Localize("PLEASE_SELECT_A_CARD")});
    tour.Tap("Grids/1");
    tour.Picture(name);
    tour.Press(ScreenCenterOf(*FindNode("Grids/0")));
    tour.Picture(name + "Held");
    tour.Release();
    tour.Tap("OKBtn_Award");
    tour.UntilClosed("AwardCardPage");
}

}  // namespace

DUSK_TOUR_STOP(RewardCards) {
    JumpToChapter(tour, 1);
    ShowCards(tour, "AwardCardPage", {1102, 1305, 2113});
    // Each kind of card, some with the longest rules.
    ShowCards(tour, "AwardCardPageKinds", {1207, 2210, 3006, 1515, 1320});
    // Rules whose last line hangs low, in letters that reach below the line.
    ShowCards(tour, "AwardCardPageLow", {1212, 1303, 1504, 1512});
    ShowCards(tour, "AwardCardPageLower", {2212, 1107, 1117, 2303});
    ShowCards(tour, "AwardCardPageLowest", {2504, 2512, 2107, 2117});
    BaseUI::ShowPage<AwardTarotPage>({{4023, 4024, 4014}, true, true, Localize("PLEASE_SELECT_A_CARD")});
    tour.Visit("AwardTarotPage", 2);
}

// Catches a reward on its way. The card page is opened first because its first card is the node
// the flight starts from, and the picture follows after a short delay, while the card is still
// moving.
DUSK_TOUR_STOP(RewardFlight) {
    JumpToChapter(tour, 1);
    BaseUI::ShowPage<AwardCardPage>({{1102, 1305, 2113}, true, true, Localize("PLEASE_SELECT_A_CARD")});
    tour.Reach("Grids/0");
    BaseUI::ShowPage<GetReward>();
    tour.Wait(1);
    // `GetWindow` is asked only after the page was shown and given time to open.
    BaseUI::GetWindow<GetReward>()->PlayReward(FindNode("Grids/0"));
    tour.Picture("GetRward", 0.15f);
}

DUSK_TOUR_STOP(RewardArtifacts) {
    JumpToChapter(tour, 2);
    BaseUI::ShowPage<AwardArtifactPage>({{1, 22, 40}, true, Localize("RECEIVED_THE_FOLLOWING_ARTIFACT"), 14});
    tour.Tap("Grids/1");
    tour.Picture("AwardArtifactPage");
}

DUSK_TOUR_STOP(RewardOutcomes) {
    JumpToChapter(tour, 3);
    // Outcomes of real events, each under its own title.
    BaseUI::ShowPage<DivinationPage>({0,
                                      true,
                                      {{0, "event_result_paid_off", Outcome::Gold, 35},
                                       {0, "choice_norns_b_2", Outcome::Heal, -8},
                                       {0, "choice_pyre_c_2", Outcome::Item, 1, 1}}});
    tour.Visit("DivinationUI", 1.6f);
    tour.Visit("AwardPropertyPage");
    tour.Tap("OKBtn");
    // The outcome window must be gone before the change page opens, or both would be in the
    // picture.
    tour.UntilClosed("DivinationUI");
    BaseUI::ShowPage<RandomChangePage>({3, RandomChangePage::RandomChangeType::Upgrade});
    tour.Visit("RandomChange", 3.3f);
    // The same window a second time, later, when the change has run its course.
    tour.Picture("RandomChangeDone", 3);
    tour.HoldCard("RandomChangeHeld");
}

DUSK_TOUR_STOP(RunWindows) {
    JumpToChapter(tour, 3);
    DealLongRules();
    GamePlayer& player = GamePlayer::Instance();
    // Artifacts, items, lost hit points and experience are given before the first picture, so that
    // the bars and the pages opened below all have something to show.
    player.AddArtifactRange({1, 5, 14, 22, 31, 40, 101});
    player.AddItem(1, 2);
    player.AddItem(4, 1);
    player.AddHP(-20);
    // Enough experience for a level, without which there would be no level button to tap below.
    player.AddExp(500);
    tour.Picture("RunBars");
    tour.Tap("BtnLevelUp");
    tour.Visit("UpgradeUI");
    tour.Tap("UpgradeUI/BtnConfirm");
    tour.Tap("BtnPlayerInfo");
    tour.Visit("PlayerStateUI");
    tour.Tap("PlayerStateUI/BtnClose");
    tour.Tap("BtnCardPile");
    tour.Visit("MyCardPileUI", 2);
    tour.HoldCard("MyCardPileUIHeld");
    tour.Tap("MyCardPileUI/Artifact");
    tour.Visit("MyArtifactUI");
}

// A level earned before a relaunch is still offered on the bar.
DUSK_TOUR_STOP(RunRelaunchedLevel) {
    JumpToChapter(tour, 1);
    GamePlayer::Instance().AddExp(500);
    // The experience must be saved before the restart, as the restarted game has only the stored
    // profile to go by.
    GamePlayer::Instance().SaveGameData();
    tour.Start();
    EnterHome(tour);
    tour.Tap("BtnStartAdventure");
    tour.Tap("BtnContinue");
    tour.Reach("BtnLevelUp");
    tour.Picture("RunBarsRelaunched");
}

// Builds a collection of its own from the card numbers in the player's pile, so the page works on
// fresh cards and the pile itself stays as it is.
DUSK_TOUR_STOP(RunInitialCards) {
    JumpToChapter(tour, 1);
    const auto pile = std::make_shared<CardCollection>();
    for (const int id : GamePlayer::Instance().mListCardPile()) pile->AddCardData(HandCardData::Make(id));
    BaseUI::ShowPage<InitialCardShowUICtrl>({pile, true, true});
    tour.Visit("InitialCardShowUICtrl");
    tour.HoldCard("InitialCardShowUICtrlHeld");
    tour.HoldCard("InitialCardShowUICtrlHeldAtEnd", true);
}

DUSK_TOUR_STOP(RunPause) {
    JumpToChapter(tour, 1);
    tour.Tap("BtnExit");
    tour.Visit("ExitUI", 2);
    tour.Tap("BtnGiveupGame");
    tour.UntilWindow("CommonCheckUI");
    tour.Picture("GiveUpQuestion");
    // The question is declined, so the run goes on and the pause window is still there for the
    // help button.
    tour.Tap("CommonCheckUI/BtnCancle");
    tour.UntilClosed("CommonCheckUI");
    tour.Tap("BtnHelpInfo");
    tour.UntilWindow("GuideUI");
    // Each page is pictured before the tap that leaves it, giving GuideUI1 to GuideUI5; the fifth
    // tap falls on the last page.
    for (int page = 1; page <= 5; ++page) {
        tour.Picture(fmt::format("GuideUI{}", page));
        tour.Tap("GuideUI/BtnConfirm");
    }
}

}  // namespace dusk

/*
 * Follows a run from the choice of a hero to its endings, with the continued, lost, passed and
 * reset runs between. Apart from the first stop, they skip the play itself: they jump to a
 * chapter, write the wanted state straight into `GamePlayer`, and then open the page or activity
 * to be pictured. The state has to be in place before that opening, so the order of these steps
 * matters.
 */
#include "map/model/MapController.h"
#include "player/activities/GameManager.h"
#include "player/state/GamePlayer.h"
#include "playtest/Home.h"
#include "playtest/Map.h"
#include "playtest/Tour.h"
#include "progression/windows/ending/SettlementUICtrl.h"
#include "progression/windows/start/GameStartStoryUICtrl.h"

namespace dusk {
namespace {

/// Gives the run a past worth scoring.
void AddDeeds() {
    // These amounts are added to what the run already holds, so callers jump to their chapter
    // first and add the deeds to that run.
    GamePlayer& player = GamePlayer::Instance();
    player.AddBossCount(1);
    player.AddEliteCount(3);
    player.AddEnemyCount(17);
    player.AddHighestDamage(64);
    player.AddGold(200);
    player.AddArtifactRange({1, 2, 3, 5, 7, 9, 20});
}

}  // namespace

DUSK_TOUR_STOP(JourneyStart) {
    EnterHome(tour);
    tour.Tap("BtnStartAdventure");
    tour.Visit("IntoGameUI");
    tour.Tap("BtnNewGame");
    tour.Visit("SelectOccupationUI", 2);
    tour.Tap("BtnThirty");
    tour.Visit("OccupationDetailUI");
    tour.Tap("BtnSecond");
    tour.Picture("OccupationDetailUI-deck");
    tour.Tap("BtnConfirm");
    tour.Tap("AwardPropertyPage/OKBtn");
    tour.UntilClosed("OccupationDetailUI");
    tour.Picture("SelectOccupation", 2.6f);
    tour.Visit("GameStartStoryUI", 2);
}

DUSK_TOUR_STOP(JourneyContinue) {
    JumpToChapter(tour, 2, [] { StandAt(7); });
    // Starts the game again after the jump, so the adventure button meets a run that is already
    // under way, unlike in JourneyStart.
    tour.Start();
    EnterHome(tour);
    tour.Tap("BtnStartAdventure");
    tour.UntilWindow("IntoGameUI");
    tour.Picture("IntoGameUI-saved", 2);
}

DUSK_TOUR_STOP(JourneyOpening) {
    JumpToChapter(tour, 3);
    GamePlayer& player = GamePlayer::Instance();
    player.SetStorySchedule(1);
    // The loop reads the schedule afresh on each pass and never changes it itself. It relies on
    // the story page to move it forward; otherwise it would show the same part for ever.
    while (player.StorySchedule() < Table<GameStoryTable>().StroryLasMax(player.LastStory())) {
        BaseUI::ShowPage<GameStartStoryUICtrl>(1);
        tour.UntilWindow("GameStartStoryUI");
        // Named by the schedule as it stands once the window is up, which keeps the pictures of
        // the parts apart.
        tour.Picture(fmt::format("GameStartStoryUI-{}", player.StorySchedule()));
        BaseUI::ClosePage<GameStartStoryUICtrl>();
        tour.Wait(3);
    }
}

DUSK_TOUR_STOP(JourneyLost) {
    JumpToChapter(tour, 2, [] { StandAt(7); });
    AddDeeds();
    MapController::Instance().SetCurMonsterID(208);
    GameManager::Instance().ChangeActivity<SettlementActivity>();
    tour.Reach("BtnCompleteRecord");
    tour.Picture("GameSettlementScene", 2);
    // Held down, not tapped, while the feats are pictured.
    tour.Press(tour.Reach("BtnExplore"));
    tour.Picture("GameSettlementScene-feats");
}

DUSK_TOUR_STOP(JourneyPassed) {
    JumpToChapter(tour, 3);
    AddDeeds();
    // One day past the run's total: with a total of 30 days, the day becomes 31.
    GamePlayer::Instance().SetGameDay(GamePlayer::Instance().GameTotalDay() + 1);
    GamePlayer::Instance().GameData().BabelTowerLayer = 99;
    GameManager::Instance().ChangeActivity<GamePassActivity>();
    tour.Visit("GamePassUI", 5);
    tour.Tap("BtnUseKey");
    tour.Visit("ThankfulnessUI", 2);
    tour.Tap("BtnConfirm");
    tour.Picture("GameSettlementScene-passed", 3);
}

DUSK_TOUR_STOP(JourneyReset) {
    JumpToChapter(tour, 1);
    BaseUI::ShowPage<SettlementUICtrl>();
    tour.Visit("SettlementUI", 2);
    tour.Tap("SettlementUI/BtnConfirm");
    tour.Visit("GameResetUI", 6);
}

}  // namespace dusk

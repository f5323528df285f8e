#include "playtest/Battle.h"

#include "player/state/GamePlayer.h"
#include "playtest/Inspect.h"
#include "playtest/Tour.h"

namespace dusk {

DUSK_TOUR_STOP(BattleBoss) {
    EnterBattle(tour, 109, [] { GamePlayer::Instance().AddArtifactRange({1, 2, 3, 5, 11, 12, 101, 102}); });
    tour.Visit("BattleDialogueUI");
    tour.Visit("BattleVsUI");
    for (int round = 1; round < 3; ++round) {
        UntilHeroTurn(tour);
        tour.Tap("BtnEndOfRound");
    }
    UntilHeroTurn(tour);
    tour.Picture("BattleUI");
    tour.Press(tour.Reach("cardTips/Intent"));
    tour.Picture("BattleIntent");
    tour.Release();
    tour.Tap("BtnEnemyBuff");
    tour.Visit("BattleBuffUI");
}

DUSK_TOUR_STOP(BattleWon) {
    EnterBattle(tour, 101);
    FightOn(tour);
    tour.Picture("BattleOverWon");
    tour.Tap("BtnOnClick");
    tour.Visit("BattleWinUI", 2);
}

DUSK_TOUR_STOP(BattleLost) {
    EnterBattle(tour, 208, [] { GamePlayer::Instance().SetHP(1); });
    StandIdle(tour);
    tour.Picture("BattleOverLost");
}

DUSK_TOUR_STOP(BattleFled) {
    EnterBattle(tour, 105);
    StandIdle(tour);
    tour.Picture("BattleOverFled");
}

}  // namespace dusk

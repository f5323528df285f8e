#include "playtest/Battle.h"

#include "battle/rules/GameController.h"
#include "battle/view/windows/StartBattleUICtrl.h"
#include "framework/windows/TransitionPlayer.h"
#include "playtest/Inspect.h"
#include "playtest/Map.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr float kLongTurn = 60;
constexpr int kMostMoves = 300;

bool IsOver() { return IsWindowOpen("BattleOverUI"); }

/// Takes `move` in each of the hero's turns until it finds nothing to do, and then ends the turn.
void PlayUntilOver(Driver& driver, const std::function<bool()>& move) {
    for (int moves = 0; moves < kMostMoves; ++moves) {
        UntilHeroTurn(driver);
        if (IsOver()) return;
        if (!move()) driver.Tap("BtnEndOfRound");
        driver.Step(2);
    }
    throw Stuck("the battle does not end");
}

}  // namespace

void EnterBattle(Driver& driver, int monsterID, const std::function<void()>& prepare) {
    // The last digit of a monster's id tells its rank, and so the event that pays for it.
    const int rank = monsterID % 100;
    const int eventID = rank == 9 ? 1003 : rank >= 7 ? 1002 : 1001;
    JumpToChapter(driver, 1, prepare);
    BaseUI::ShowPage<StartBattleUICtrl>({eventID, 1, Table<MonsterSelectTable>().GetLineByMonsterID(monsterID)});
    driver.Until([] { return CurrentBattle() && !TransitionPlayer::Instance().IsPlaying(); }, "the battle");
}

bool IsHeroTurn() {
    const Ref<GameController> battle = CurrentBattle();
    return battle && battle->IsRunning() && battle->Hero().CanPlayCard() && battle->GameQueue().Empty() &&
           !TransitionPlayer::Instance().IsPlaying() && CanTap("BtnEndOfRound");
}

void UntilHeroTurn(Driver& driver) {
    driver.Until([] { return IsHeroTurn() || IsOver(); }, "the hero's turn", kLongTurn);
}

bool PlayAnyCard(Driver& driver) {
    const PlayerData& hero = CurrentBattle()->Hero();
    const auto& hand = hero.cardInHand().Datas();
    const auto playable = [&](const CardPtr& card) { return hero.CanUseCard(card).CanPlay(); };
    const auto card = std::ranges::find_if(hand, playable);
    if (card == hand.end()) return false;
    const Ref<Node> shown = (*card)->AttachedGO;
    driver.Wait(1.1f);  // A drawn card takes a second to land.
    driver.Drag(shown, {0, 450});
    return true;
}

void StandIdle(Driver& driver) {
    PlayUntilOver(driver, [] { return false; });
}

void FightOn(Driver& driver) {
    PlayUntilOver(driver, [&driver] { return PlayAnyCard(driver); });
}

}  // namespace dusk

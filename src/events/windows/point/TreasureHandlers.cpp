/*
 * Runs chest and spring events. Each constructor registers a method for every option it serves,
 * FillUI looks up the event's row into mLine, and the methods then take their numbers from that
 * row and its unlocks, so FillUI must have found a row before an option runs. A chest either shows
 * its contents or starts a battle; a spring checks the toll, plays an effect and grants the wish
 * in the callback, or leads on to a riddle or to Divine.
 */
#include "events/windows/point/TreasureHandlers.h"

#include "battle/view/windows/StartBattleUICtrl.h"
#include "engine/core/Log.h"
#include "events/windows/choices/SelectEventBUICtrl.h"
#include "events/windows/point/EventSelectTipUICtrl.h"
#include "events/windows/services/ServiceWindow.h"
#include "framework/core/Random.h"
#include "framework/effects/UIEffectCtrl.h"
#include "map/view/MapSwitchEffectUICtrl.h"
#include "player/state/GamePlayer.h"
#include "tables/ArtifactTables.h"
#include "tables/MapLayoutTables.h"
#include "tables/StoryChoiceTables.h"

namespace dusk {
namespace {

constexpr int kHoldsArtifacts = 2;
constexpr int kSpringEffect = 3;
constexpr int kBoxEffect = 7;
constexpr int kSpringToll = 1;

/// `chance` is in ten-thousandths.
bool Roll(int chance) { return chance >= static_cast<int>(Util::RandomRange(1, 10000)); }

}  // namespace

EventTipsBoxHandler::EventTipsBoxHandler(EventSelectTipUICtrl& ctrl) : EventTipsHandler(EventEnum::Box, ctrl) {
    Serve(Main, &EventTipsBoxHandler::OpenBox);
    Serve(FalseBottom, &EventTipsBoxHandler::BonusBox);
}

bool EventTipsBoxHandler::FillUI() {
    mLine = Table<BoxEventTable>().GetLineByID(EventID());
    return FillFrom(mLine, "event_box");
}

// An option without a second parameter has no chance to roll and is on offer every time. Otherwise
// the first call rolls and later calls repeat its answer.
bool EventTipsBoxHandler::IsLuckyDraw(int funcID) {
    const std::optional<int> chance = ParamOf(*mLine, funcID).second;
    if (!chance) return true;
    // Tests for the key and not for the value, because a lost roll is stored as false and must not
    // be rolled again.
    if (!mLuckyDraws.contains(funcID)) mLuckyDraws[funcID] = Roll(*chance);
    return mLuckyDraws[funcID];
}

int EventTipsBoxHandler::OpenBox() {
    const std::optional<int> chance = UnlockNumber(Guarded);
    // A guard chance of 0 means a certain fight, and needs its own test because Roll(0) fails
    // every time. With 3000, rolls from 1 to 3000 bring the guard. Without the unlock there is no
    // fight.
    if (chance && (*chance == 0 || Roll(*chance))) {
        FightGuard();
    } else {
        ShowBox(0);
    }
    return Done;
}

int EventTipsBoxHandler::BonusBox() {
    ShowBox(ParamOf(*mLine, FalseBottom).first);
    return Done;
}

void EventTipsBoxHandler::FightGuard() {
    const int eventID = mLine->BoxMonsterID;
    const int level = mCtrl.PointLv();
    // The event id and point level give the battle row, and its gather id gives the monster; the
    // battle page needs both.
    const auto* fight = Table<MonsterEventTable>().GetLineByIDAndPointLv(eventID, level);
    if (!fight) {
        Log::Error("[EventTipsBoxHandler]  monsterEventInfo  null  EventID:{}  PointLv:{}", eventID, level);
        return;
    }
    const auto* guard = Table<MonsterSelectTable>().GetLineByGatherID(fight->MonsterGatherID);
    if (!guard) {
        Log::Error("EventSelectTipUICtrl  monster  null  MonsterGatherID:{}", fight->MonsterGatherID);
        return;
    }
    BaseUI::ShowPage<StartBattleUICtrl>({eventID, level, guard});
}

void EventTipsBoxHandler::ShowBox(int replaceID) {
    // A positive id takes the place of the row's own Gather; OpenBox passes 0 to keep that one.
    const int gather = replaceID > 0 ? replaceID : mLine->Gather;
    // The unlock adds to the base number: a CardNum of 2 with an unlock of 1 asks for 3.
    const int number = mLine->CardNum + UnlockNumber(MoreItems).value_or(0);
    if (mLine->ArtifactOrCard == kHoldsArtifacts) {
        AwardArtifacts(Table<GetArtifactListTable>().GetArtifactByID(gather, number), false,
                       "RECEIVED_THE_FOLLOWING_ARTIFACT");
    }
    UIEffectCtrl::Instance().PlayEffectByConfig(mCtrl.GetNode(), kBoxEffect);
    GamePlayer::Instance().TriggerArtifact(TriggerEnum::OpenBox);
}

EventTipsSpringHandler::EventTipsSpringHandler(EventSelectTipUICtrl& ctrl) : EventTipsHandler(EventEnum::Spring, ctrl) {
    Serve(Main, &EventTipsSpringHandler::OpenSpring);
    Serve(Serenade, &EventTipsSpringHandler::Charm);
    Serve(Riddle, &EventTipsSpringHandler::Guess);
}

bool EventTipsSpringHandler::FillUI() {
    mLine = Table<SpringWaterEventTable>().GetLineByID(EventID());
    return FillFrom(mLine, Table<SceneConfigTable>().ChapterPicture("event_water"));
}

int EventTipsSpringHandler::OpenSpring() {
    // The toll is only checked here. GrantWish takes it once the effect calls back.
    if (!CheckGold(kSpringToll)) return Refused;
    MapSwitchEffectUICtrl::ShowEffect(kSpringEffect, {this, &EventTipsSpringHandler::GrantWish});
    return Done;
}

void EventTipsSpringHandler::GrantWish() {
    const int gather = IsUnlocked(FinerArtifacts) ? mLine->WomanFriend : mLine->Gather;
    const int number = mLine->Num + UnlockNumber(MoreChoices).value_or(0);
    GamePlayer::Instance().AddGold(-kSpringToll);
    if (mLine->ArtifactOrCard != kHoldsArtifacts) return;
    AwardArtifacts(Table<GetArtifactListTable>().GetArtifactByID(gather, number), true, "spring_title");
}

int EventTipsSpringHandler::Guess() {
    const auto* riddle = Table<ApleSelectsTable>().GetLineByID(ParamOf(*mLine, Riddle).first, 0);
    if (!riddle) return Refused;
    BaseUI::ShowPage<SelectEventBUICtrl>({riddle->eventID});
    return Done;
}

}  // namespace dusk

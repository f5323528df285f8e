/*
 * Serves three kinds of event: a fight, a choice story and a seer. The fight and the seer keep
 * their table rows in members during `FillUI`, and their option methods dereference these
 * unchecked, so a press needs a fill that returned true. The fight and the seer's main option hand
 * a `CloseEvent` callback to the page they open, while the story opens its page from `FillUI`
 * itself. The other options open a divination page and leave the event window standing.
 */
#include "events/windows/point/EncounterHandlers.h"

#include "battle/view/windows/StartBattleUICtrl.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "events/windows/choices/SelectEventBUICtrl.h"
#include "events/windows/choices/SelectStoryBigUICtrl.h"
#include "events/windows/point/EventSelectTipUICtrl.h"
#include "framework/core/Localize.h"
#include "framework/effects/UIEffectCtrl.h"
#include "player/state/GamePlayer.h"
#include "tables/Extend/ModelResourceTable.Extend.h"
#include "tables/MapLayoutTables.h"
#include "tables/StoryChoiceTables.h"

namespace dusk {

EventTipsMonsterHander::EventTipsMonsterHander(EventSelectTipUICtrl& ctrl)
    : EventTipsHandler(EventEnum::Monster, ctrl) {
    Serve(Main, &EventTipsMonsterHander::StartBattle);
    Serve(Prepare, &EventTipsMonsterHander::PrepareBattle);
    Serve(CastBones, &EventTipsMonsterHander::ZhanBu);
}

bool EventTipsMonsterHander::FillUI() {
    mMonsterEvent = Table<MonsterEventTable>().GetLineByIDAndPointLv(EventID(), mCtrl.PointLv());
    // The window never refills a monster event, so `mMonsterInfo` is still null here if the first
    // lookup found nothing. One check below therefore covers both rows.
    if (mMonsterEvent) mMonsterInfo = Table<MonsterSelectTable>().GetLineByGatherID(mMonsterEvent->MonsterGatherID);
    if (!mMonsterInfo) return false;
    FillHeading(Table<SceneConfigTable>().ChapterPicture("event_divination"), mMonsterInfo->Title);
    FillFigure();
    FillOptions(*mMonsterEvent);
    return true;
}

void EventTipsMonsterHander::FillFigure() {
    const auto* monster = Table<MonsterTable>().GetLine(mMonsterInfo->MonsterID);
    const auto* model = monster ? Table<ModelResourceTable>().GetLineByID(monster->modelID) : nullptr;
    // Takes what follows the last slash: a path "a/b/wolf" gives "monster_wolf". Without a slash,
    // `npos + 1` wraps to 0 and the whole path is used. A missing monster or model row only leaves
    // out the figure.
    if (model) mCtrl.FillFigure("monster_" + model->ResPath.substr(model->ResPath.rfind('/') + 1));
}

std::string EventTipsMonsterHander::GetFillDesc() const { return Localize(mMonsterInfo->Desc); }

float EventTipsMonsterHander::CallSelectOptionEffect(const Ref<Node>& effectParent) {
    return UIEffectCtrl::Instance().PlayEntryBattleEffect(effectParent);
}

int EventTipsMonsterHander::StartBattle() {
    // Answers `Stays`, so the fight is not recorded as taken on the point. The window closes
    // through the callback instead.
    BaseUI::ShowPage<StartBattleUICtrl>({EventID(), mCtrl.PointLv(), mMonsterInfo}, {this, [this] { CloseEvent(); }});
    return Stays;
}

int EventTipsMonsterHander::PrepareBattle() { return Divine(ParamOf(*mMonsterEvent, Prepare).first); }

int EventTipsMonsterHander::ZhanBu() { return Divine(ParamOf(*mMonsterEvent, CastBones).first); }

bool EventTipsSelectHandler::FillUI() {
    const auto* line =
        Table<ApleSelectsTable>().GetLineByID(EventID(), GamePlayer::Instance().SelectEventAStoryIndex());
    if (!line) return false;
    // Neither page leaves a button behind, so this callback is what ends the event.
    const auto close = [this] { CloseEvent(); };
    switch (line->SelectEventType) {
        case 1: BaseUI::ShowPage<SelectStoryBigUICtrl>(EventID(), {this, close}); return true;
        case 2: BaseUI::ShowPage<SelectEventBUICtrl>({line->eventID}, {this, close}); return true;
        default: Log::Error("[EventTipsSelectHandler] not setted SelectEventType={}", line->SelectEventType);
    }
    return false;
}

// `Present` calls this after `FillUI`. The entrance animates other groups and never this one, so
// the window stays unseen behind the story.
void EventTipsSelectHandler::SetGroupAlpha(CanvasGroup& group) { group.alpha = 0; }

EventTipsDivinationHandler::EventTipsDivinationHandler(EventSelectTipUICtrl& ctrl)
    : EventTipsHandler(EventEnum::Divination, ctrl) {
    Serve(Main, &EventTipsDivinationHandler::Divination);
    Serve(ExtraCard, &EventTipsDivinationHandler::TaLuo);
    Serve(Scales, &EventTipsDivinationHandler::Balance);
}

bool EventTipsDivinationHandler::FillUI() {
    mLine = Table<DivinationTable>().GetLineByID(EventID());
    return FillFrom(mLine, "eventInset_34");
}

int EventTipsDivinationHandler::Divination() {
    // `OnlyGoodFortune` has no function of its own: holding it just switches the gather that the
    // main option draws from.
    const int gather = IsUnlocked(OnlyGoodFortune) ? mLine->DestinyChildGatherID : mLine->RandomGatherID;
    return Divine(gather, {this, [this] { CloseEvent(); }});
}

}  // namespace dusk

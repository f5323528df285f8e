/*
 * Creates the handler for an event kind and holds what the kinds share: the map from option id to
 * function, the set of used ids, the paging of the text and the helpers that open common pages.
 * Constructors register functions with `Serve`, `FillUI` then offers options through the window,
 * and the window answers a press with `CallFunc`. An id counts as used from just before its
 * function runs until it is released.
 */
#include "events/windows/point/EventTipsHandler.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "events/windows/DivinationPage.h"
#include "events/windows/point/CampHandler.h"
#include "events/windows/point/EncounterHandlers.h"
#include "events/windows/point/EventSelectTipUICtrl.h"
#include "events/windows/point/TradeHandlers.h"
#include "events/windows/point/TreasureHandlers.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardArtifactPage.h"
#include "tables/EventTextTables.h"

namespace dusk {

std::unique_ptr<EventTipsHandler> EventTipsHandler::GetHandler(EventEnum type, EventSelectTipUICtrl& ctrl) {
    switch (type) {
        case EventEnum::Monster: return std::make_unique<EventTipsMonsterHander>(ctrl);
        case EventEnum::Box: return std::make_unique<EventTipsBoxHandler>(ctrl);
        case EventEnum::Merchant: return std::make_unique<EventTipsMerchantHandler>(ctrl);
        case EventEnum::Spring: return std::make_unique<EventTipsSpringHandler>(ctrl);
        case EventEnum::Camping: return std::make_unique<EventTipsCampingHandler>(ctrl);
        case EventEnum::Recycle: return std::make_unique<EventTipsRecycleHandler>(ctrl);
        case EventEnum::Forging: return std::make_unique<EventTipsForgingHandler>(ctrl);
        case EventEnum::Select: return std::make_unique<EventTipsSelectHandler>(ctrl);
        case EventEnum::Divination: return std::make_unique<EventTipsDivinationHandler>(ctrl);
        // `Random` ends here too, so the window must replace it with the drawn kind before asking.
        default: return nullptr;
    }
}

EventTipsHandler::EventTipsHandler(EventEnum type, EventSelectTipUICtrl& ctrl) : mCtrl(ctrl), mEventType(type) {
    // Runs before the subclass constructor, and `Serve` assigns, so a subclass that serves one of
    // these ids replaces the function.
    Serve(NextPage, &EventTipsHandler::CotinueText);
    Serve(Leave, &EventTipsHandler::CloseWindow);
}

void EventTipsHandler::SetGroupAlpha(CanvasGroup& group) { group.alpha = 1; }

int EventTipsHandler::CallFunc(int funcID, int param) {
    const auto action = ActionDic.find(funcID);
    if (action == ActionDic.end()) {
        Log::Error("[{}] func[{}] not implement!!!", TypeName(typeid(*this)), funcID);
        return Refused;
    }
    // Marked before the call, so the function cannot be entered again while it runs. `insert`
    // reports false for an id already in the set.
    if (!mCannotUseAction.insert(funcID).second) return Refused;
    executeFuncID = funcID;
    IsExecuted = true;
    const int answer = action->second(param);
    // Releasing the id lets the player try again, for instance a forge option refused for lack of
    // gold.
    if (answer == Refused) CallFuncExecFailure();
    return answer;
}

std::string EventTipsHandler::GetFillDesc() const {
    return Table<EventTextTable>().GetTextList(mTextID, mThemeID, mTextIndex);
}

void EventTipsHandler::UpdateThemeIDByTextID(int textID) {
    // `exchange` gives the old id, so a theme is drawn only when the id changes. A refill after a
    // battle thus keeps the same theme and page.
    if (std::exchange(mTextID, textID) != textID) mThemeID = Table<EventTextTable>().GetTextThemeID(textID);
}

void EventTipsHandler::FillHeading(std::string_view picture, const std::string& titleKey) {
    mCtrl.FillTileImg(picture);
    mCtrl.FillTitle(Localize(titleKey));
}

void EventTipsHandler::FillOptions(const OptionBlock& line) {
    mCtrl.UpdateUI(GetFillDesc(), line.TextList, line.FuncIDList);
}

int EventTipsHandler::CotinueText() {
    // `CallFunc` has just marked this id as used; without the release, the text could be turned
    // only once.
    ClearUseFlag(NextPage);
    // Pages count from 1 and wrap: with three, page 3 becomes 4, which exceeds 3, and goes back to
    // 1.
    if (++mTextIndex > Table<EventTextTable>().GetTextThemeCountByID(mTextID, mThemeID)) mTextIndex = 1;
    mCtrl.UpdateDesc(GetFillDesc());
    return Stays;
}

int EventTipsHandler::CloseWindow() {
    CloseEvent();
    return Stays;
}

void EventTipsHandler::Retire(int funcID) {
    // The handler's set blocks the option for this visit, the mark on the point keeps it from
    // being offered later. The button itself does not fade here.
    mCannotUseAction.insert(funcID);
    mCtrl.MarkTaken(funcID);
}

void EventTipsHandler::CloseEvent() { mCtrl.Close(); }

int EventTipsHandler::EventID() const { return mCtrl.EventID(); }

bool EventTipsHandler::IsUnlocked(int funcID) const { return GamePlayer::Instance().IsEventUnLock(mEventType, funcID); }

std::optional<int> EventTipsHandler::UnlockNumber(int funcID) const {
    // Empty means locked, which callers can tell from an unlock whose number is 0.
    if (!IsUnlocked(funcID)) return std::nullopt;
    return GamePlayer::Instance().GetEventParam(mEventType, funcID);
}

EventTipsHandler::OptionParam EventTipsHandler::ParamOf(const OptionBlock& line, int funcID) {
    const std::string text = OptionTable::GetLineParam(line, funcID);
    const std::size_t bar = text.find('|');
    // "120|50" gives 120 and 50. "120" gives 120 and no second number, as `substr` up to `npos`
    // takes the whole text. An unreadable first number becomes 0.
    return {ParseInt(text.substr(0, bar)).value_or(0),
            bar == text.npos ? std::nullopt : ParseInt(text.substr(bar + 1))};
}

int EventTipsHandler::Divine(int gather, Delegate<> onClosed) {
    BaseUI::ShowPage<DivinationPage>({.ID = gather, .WithAnimation = true},
                                     {&GamePlayer::Instance(), [onClosed] { onClosed(); }});
    return Done;
}

void EventTipsHandler::AwardArtifacts(std::vector<int> artifacts, bool selectable, std::string_view titleKey,
                                      Delegate<> onClosed) {
    const auto take = [onClosed](const AwardArtifactPage::Result& result) {
        // The artifacts are added before `onClosed`, so the caller's callback already finds them
        // in the run.
        GamePlayer::Instance().AddArtifactRange(result.selectedArtifact);
        onClosed();
    };
    BaseUI::ShowPage<AwardArtifactPage>(
        {std::move(artifacts), selectable, Localize(titleKey), Outcome::ArtifactsChosen}, {this, take});
}

}  // namespace dusk

#pragma once

#include "events/windows/point/EventTipsHandler.h"
#include "tables/ServiceEventTables.h"

namespace dusk {

/// A camp: a rest or a free forge, but not both, and whatever extras the player has unlocked. It breaks by itself once
/// all of that is done.
class EventTipsCampingHandler : public EventTipsHandler {
public:
    explicit EventTipsCampingHandler(EventSelectTipUICtrl& ctrl);
    bool FillUI() override;
    std::vector<int> NeedFadeOutOtherBtn() const override { return mFadeOutBtnList; }
    void OnStop() override;

private:
    enum Option : int {
        Sharpen = 4,
        Dig = 11,
        Cook = 12,
        Forget = 13,
        FondDream = 21,
        Meditation = 22,
        HighRest = 23,
    };

    int Rest();
    int FreeForge(int number);
    int Practice(int gather);
    int Cooking() { return Done; }
    int Study(int number);

    int RestHeal() const;
    void OnFreeForgeClosed();
    /// The night is spent on one of rest and forge, which rules out the other.
    void GiveUp(int funcID);
    bool IsClosePage() const;
    void CloseIfDone();

    const CampsiteEventTable::Line* mCampLine = nullptr;
    std::vector<int> mFadeOutBtnList;
    /// The extras that are still to be taken.
    std::set<int> unlockFuncList;
};

}  // namespace dusk

#pragma once

#include "events/windows/point/EventTipsHandler.h"
#include "tables/ServiceEventTables.h"

namespace dusk {

/// A chest of artifacts, which may be a monster instead.
class EventTipsBoxHandler : public EventTipsHandler {
public:
    explicit EventTipsBoxHandler(EventSelectTipUICtrl& ctrl);
    bool FillUI() override;
    bool IsLuckyDraw(int funcID) override;

private:
    enum Option : int { FalseBottom = 11, MoreItems = 22, Guarded = 23 };

    int OpenBox();
    int BonusBox();
    void FightGuard();
    void ShowBox(int replaceID);

    const BoxEventTable::Line* mLine = nullptr;
    /// By function id. Kept, so that the window offers the same after the guard's battle.
    std::map<int, bool> mLuckyDraws;
};

/// A spring that trades an artifact for a coin.
class EventTipsSpringHandler : public EventTipsHandler {
public:
    explicit EventTipsSpringHandler(EventSelectTipUICtrl& ctrl);
    bool FillUI() override;

private:
    enum Option : int { Serenade = 11, Riddle = 12, MoreChoices = 21, FinerArtifacts = 22 };

    int OpenSpring();
    void GrantWish();
    int Charm() { return Divine(ParamOf(*mLine, Serenade).first); }
    int Guess();

    const SpringWaterEventTable::Line* mLine = nullptr;
};

}  // namespace dusk

#pragma once

#include "events/windows/point/EventTipsHandler.h"
#include "tables/EventTextTables.h"
#include "tables/MonsterTables.h"

namespace dusk {

/// A fight. The window stays, unseen, until the battle's rewards are over.
class EventTipsMonsterHander : public EventTipsHandler {
public:
    explicit EventTipsMonsterHander(EventSelectTipUICtrl& ctrl);
    bool FillUI() override;
    float CallSelectOptionEffect(const Ref<Node>& effectParent) override;

private:
    enum Option : int { Prepare = 11, CastBones = 12 };

    std::string GetFillDesc() const override;
    void FillFigure();
    int StartBattle();
    int PrepareBattle();
    int ZhanBu();

    const MonsterEventTable::Line* mMonsterEvent = nullptr;
    const MonsterSelectTable::Line* mMonsterInfo = nullptr;
};

/// A choice story. The window stays unseen behind one of the two choice windows.
class EventTipsSelectHandler : public EventTipsHandler {
public:
    explicit EventTipsSelectHandler(EventSelectTipUICtrl& ctrl) : EventTipsHandler(EventEnum::Select, ctrl) {}
    bool FillUI() override;
    void SetGroupAlpha(CanvasGroup& group) override;
};

/// A seer.
class EventTipsDivinationHandler : public EventTipsHandler {
public:
    explicit EventTipsDivinationHandler(EventSelectTipUICtrl& ctrl);
    bool FillUI() override;

private:
    enum Option : int { ExtraCard = 11, Scales = 12, OnlyGoodFortune = 21 };

    int Divination();
    int TaLuo() { return Divine(ParamOf(*mLine, ExtraCard).first); }
    int Balance() { return Divine(ParamOf(*mLine, Scales).first); }

    const DivinationTable::Line* mLine = nullptr;
};

}  // namespace dusk

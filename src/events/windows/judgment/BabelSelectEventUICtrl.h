#pragma once

#include "events/model/IEventResult.h"
#include "framework/windows/BaseUI.h"
#include "framework/windows/ViewBehaviour.h"
#include "tables/MapLayoutTables.h"

namespace dusk {

class Animator;
class BabelSelectEventUICtrl;
class Button;
class Text;

/// The button that takes a mission of the tower on.
class BabelSelectEventItem : public ViewBehaviour {
public:
    const Level3BabelTowerMissionTable::Line* mData = nullptr;
    Ref<BabelSelectEventUICtrl> mCtrl;

private:
    void Bind(Binder& bind) override;
    void FillView() override;

    Ref<Text> mItemName, mDesc;
};

/// The mission of the tower's next layer: a price or a battle, its reward, and then the layer is built.
class BabelSelectEventUICtrl : public BaseUI,
                               public IEventResultBonusCards,
                               public IEventResultAtifact,
                               public IEventResultAddHp,
                               public IEventResultAddExp,
                               public IEventResultAddGold,
                               public IEventResultUpdateProperty,
                               public IEventResultAddItem,
                               public IEventResultRecyleCards {
public:
    using Line = Level3BabelTowerMissionTable::Line;
    enum class BabelEventType { RandomEvent = 0, DeductGold = 1, DeductHP = 2, Battle = 3 };

    BabelSelectEventUICtrl();

    void OnOptionSelected(const Line& line);

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void Hide() override;

    /// Takes the price, or says that it is too high.
    static bool JudgementCondition(const Line& line);
    void UnInteractableBtns();
    void StartBattle(const Line& line);
    void OnBattleOver();
    Routine ShowResults(int gather);
    void ShowNextAward();
    void FinishLayer();

    void BonusCards(std::vector<int> cards, bool, bool) override;
    void BonusAtifact(std::vector<int> artifact, bool, bool, const std::string&, int) override;
    void AddHP(int hp, const std::string&) override;
    void AddExp(int val) override;
    void AddGold(int gold, const std::string&) override;
    void UpdateProperty(int id, int val, const std::string&) override;
    void AddItem(int itemID, int number, const std::string&) override;
    void RecyleCards(int number, bool) override { mRecycleCardNum = number; }

    Ref<Button> mBtnExit, mBtnItem;
    Ref<BabelSelectEventItem> mSelectItem;
    Ref<Text> mTxtTitle, mTxtContent, mTxtNeed;
    Ref<Animator> mUIAnimatior;

    // What the result has reported, and is still to be shown.
    std::vector<int> mBonusCards;
    std::vector<int> mArtifacts;
    std::vector<std::string> mInfoContainer;
    int mRecycleCardNum = 0;
};

}  // namespace dusk

/*
 * Declares the popup for a won battle and the item that stands for one reward row in it. The
 * opener passes two table rows in BattleWinConfig, and each item points at a row of its own. The
 * window itself implements the event-result interfaces, so code that hands out a result can report
 * it to the window without knowing the window's type.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/model/IEventResult.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/BaseUI.h"
#include "framework/windows/ViewBehaviour.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "tables/MonsterTables.h"

namespace dusk {

/// One reward to choose.
class BattleWinItem : public ViewBehaviour {
public:
    void Init(const MonsterAwardTable::Line& data, Delegate<> onSelected);
    // Needs a Button among the item's own components, because the lookup is dereferenced directly.
    void InteractableBtn(bool active) { GetComponent<Button>()->interactable = active; }
    // mData starts out null, so this may be called only once the item has been given its row.
    const MonsterAwardTable::Line& Data() const { return *mData; }

private:
    void Bind(Binder& bind) override;

    Ref<Text> mItemName, mDesc;
    Ref<Image> mIcon;
    // Borrowed, not owned: the row must outlive the item.
    const MonsterAwardTable::Line* mData = nullptr;
};

/// Pays for a won battle, lets the player choose one more reward, and then opens the reward pages in turn.
class BattleWinCtrl : public BaseUI,
                      public IEventResultBonusCards,
                      public IEventResultAtifact,
                      public IEventResultAddHp,
                      public IEventResultAddExp,
                      public IEventResultAddGold,
                      public IEventResultUpdateProperty,
                      public IEventResultAddItem {
public:
    // Both rows are borrowed. StartBattleUICtrl closes before the battle if either is null, so the
    // rows that it passes here are set.
    struct BattleWinConfig {
        const MonsterEventTable::Line* EventLine = nullptr;
        const MonsterSelectTable::Line* SelectLine = nullptr;
    };
    using Param = BattleWinConfig;

    BattleWinCtrl() : BaseUI(WindowDef::BattleWinUI, PanelType::PanelPopUp) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void Hide() override;

    // These overrides are private, so they are reached through the interface types and not through
    // BattleWinCtrl.
    void BonusCards(std::vector<int> cards, bool canGiveUp, bool selectable) override;
    void BonusAtifact(std::vector<int> artifact, bool canGiveUp, bool selectable, const std::string& title,
                      int type) override;
    void AddHP(int hp, const std::string& title) override;
    // Experience reported through the interface changes nothing in the window.
    void AddExp(int) override {}
    void AddGold(int gold, const std::string& title) override;
    void UpdateProperty(int id, int val, const std::string& title) override;
    void AddItem(int itemID, int number, const std::string& title) override;

    void InitAwardID(const MonsterEventTable::Line& event);
    void PayGoldAndExp(const MonsterSelectTable::Line& group);
    void InitFramOption();
    void Selected(const MonsterAwardTable::Line& option);
    void OnRecover();
    void Apply(const MonsterAwardTable::Result& result);
    void AddLine(std::string_view titleKey, std::string info);
    Routine ShowRewardPages();
    Wait PageClosed();

    Ref<Text> mGlodAndExpGlodText, mCardCountText, mTxtExtralGold, mExpText, m_Title, m_Text;
    Ref<Node> mGrid, mSelectItem, chinese_mBattleWin, english_mBattleWin;
    std::vector<Ref<BattleWinItem>> mGridChildList;

    Lines<MonsterAwardTable::Line> mAwardLineList;
    AwardPropertyPage::AwardPropertyData mAwardProperty;
    std::vector<int> mBonusCards;
    std::vector<int> mArtifacts;
    int mRecoverHP = 0;
    bool waitForNextStage = false;
};

}  // namespace dusk

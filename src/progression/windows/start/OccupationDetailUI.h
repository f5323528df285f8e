#pragma once

#include "events/model/IEventResult.h"
#include "progression/windows/rewards/AwardCardPage.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "tables/SoulAwardTable.h"

namespace dusk {

class Text;

/// Shows one of the run's three souls. Confirming takes it, and shows what it gave page by page.
class OccupationDetailUI : public BaseUI,
                           public IEventResultAddGold,
                           public IEventResultUpdateProperty,
                           public IEventResultAddExp,
                           public IEventResultAddHp,
                           public IEventResultBonusCards,
                           public IEventResultAddItem,
                           public IEventResultAtifact,
                           public IEventResultRecyleCards,
                           public IEventResultForge,
                           public IEventResultRandomCard {
public:
    /// The soul, 0 to 2.
    using Param = int;

    OccupationDetailUI() : BaseUI(WindowDef::OccupationDetailUI, PanelType::PanelNormal) {}

    /// From the confirm on, no other soul can be shown or taken.
    bool IsTaken() const { return mIsTaken; }

private:
    class SoulAwardItem;
    using Soul = SoulAwardTable::Line;

    void Bind(Binder& bind) override;
    void OnUIInit() override;
    Routine Active(Any data) override;
    void ShowUI();
    void OnBtnConfirmClick();
    void ParseResult();
    Routine WaitForAwardsShow();
    void AddTextAward(const std::string& titleKey, std::string info);
    /// Opens a card service, for which the last page waits.
    template <class Window>
    void ShowService(typename Window::Param config);

    void AddGold(int gold, const std::string& title) override;
    void UpdateProperty(int id, int val, const std::string& title) override;
    void AddExp(int val) override;
    void AddHP(int hp, const std::string& title) override;
    void BonusCards(std::vector<int> cards, bool canGiveUp, bool selectable) override;
    void AddItem(int itemID, int number, const std::string& title) override;
    void BonusAtifact(std::vector<int> artifacts, bool, bool, const std::string&, int) override;
    void RecyleCards(int number, bool selectable) override;
    void RandomCard(int number, bool selectable) override;
    void Forge(int number, bool selectable) override;

    Ref<Text> mTxtDesc;
    Ref<Node> mTrsfParent;
    std::vector<Ref<SoulAwardItem>> mListItem;

    Lines<Soul> mListData;
    const Soul* mSoul = nullptr;
    bool mIsTaken = false;
    bool mIsDoingSomething = false;
    bool mWaitForNextStage = false;
    /// The title key of the outcome being applied.
    std::string mResultTitle;
    std::vector<AwardPropertyPage::Group> mTextAwards;
    std::vector<int> mArtifacts;
    std::optional<AwardCardPage::Param> mCardBonus;
};

}  // namespace dusk

#pragma once

#include "events/model/IEventResult.h"
#include "framework/windows/BaseUI.h"
#include "progression/windows/rewards/AwardCardPage.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "tables/Outcome.h"

namespace dusk {

/// Draws a gather of outcomes, applies them, and shows the rewards page by page: cards, text lines, artifacts.
class DivinationPage : public BaseUI,
                       public IEventResultAddGold,
                       public IEventResultUpdateProperty,
                       public IEventResultAddExp,
                       public IEventResultAddHp,
                       public IEventResultBonusCards,
                       public IEventResultAddItem,
                       public IEventResultAtifact {
public:
    struct DivinationConfig {
        int ID = 0;  ///< A gather of `RandomDivinationTable`; 0 for none.
        bool WithAnimation = false;
        std::vector<Outcome> AppendResult;  ///< Applied before the gather's.
    };
    using Param = DivinationConfig;

    DivinationPage();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    Routine Divine(DivinationConfig config);
    void Apply(const Outcome& outcome);
    void ShowUpUI();
    void AddTextAwards(const std::string& descKey, std::string info);

    void AddGold(int gold, const std::string& title) override;
    void UpdateProperty(int id, int val, const std::string& title) override;
    void AddExp(int val) override;
    void AddHP(int hp, const std::string& title) override;
    void BonusCards(std::vector<int> cards, bool canGiveUp, bool selectable) override;
    void AddItem(int itemID, int number, const std::string& title) override;
    void BonusAtifact(std::vector<int> artifact, bool, bool, const std::string&, int) override;

    Ref<Node> mEffectRoot;
    /// The title key of the outcome being applied.
    std::string mTitle;
    std::optional<AwardCardPage::Param> mCardBonus;
    std::vector<AwardPropertyPage::Group> mTextAwards;
    std::vector<int> mArtifacts;
    bool mIsShowAddHpEffect = false;
};

}  // namespace dusk

#pragma once

#include "events/model/IEventResult.h"
#include "framework/windows/BaseUI.h"
#include "tables/StoryChoiceTables.h"

namespace dusk {

class CanvasGroup;
class RawImage;
class ScrollRect;
class SelectEventBGridItem;
class Text;

struct SelectEventBData {
    int eventID = 0;  ///< Of `SelectEventBTable`.
};

/// A choice event told in pages of options. The chosen option's outcomes form a chain: each opens its page, the next
/// runs when that page has closed, and the window closes after the last.
class SelectEventBUICtrl : public BaseUI,
                           public IEventResultQuit,
                           public IEventResultDefault,
                           public IEventResultBonusCards,
                           public IEventResultBonusTarots,
                           public IEventResultAddGold,
                           public IEventResultAddHp,
                           public IEventResultUpdateProperty,
                           public IEventResultForge,
                           public IEventResultRandomCard,
                           public IEventResultRecyleCards,
                           public IEventResultAtifact,
                           public IEventResultFight,
                           public IEventResultTalk,
                           public IEventResultAddItem,
                           public IEventResultWatchAds {
public:
    using Param = SelectEventBData;
    using Line = SelectEventBTable::Line;

    SelectEventBUICtrl() : BaseUI(WindowDef::SelectEventBUI, PanelType::PanelNormal) {
        mEnterAnimation = mExitAnimation = TransitionType::LowerCurtain;
    }

    /// Charges the option and starts its chain, in place of one that is waiting; or says why not.
    void DoAction(const Line* line);
    /// The page being shown.
    const Lines<Line>& Options() const { return realLines; }

private:
    void Bind(Binder& bind) override;
    void OnUIInit() override;
    Routine Active(Any data) override;
    void OnStart() override;
    void OnRefresh() override;
    void OnResume() override;
    void Hide() override;

    void InitOptions(int index);
    void FillOptions();
    Ref<SelectEventBGridItem> CreatOptions();
    void InitTitle();
    void InitEventImageAndTitle();

    void StartShowResults(std::vector<Outcome> results);
    void ExecuteResults();
    const Outcome* curResult() const;

    // The outcomes (SelectEventBOutcomes.cpp).
    void Quit() override { Close(); }
    void Default() override { ExecuteResults(); }
    void Talk(int index) override;
    void AddGold(int gold, const std::string& title) override;
    void AddHP(int hp, const std::string& title) override;
    void UpdateProperty(int id, int val, const std::string& title) override;
    void AddItem(int itemID, int number, const std::string& title) override;
    void BonusCards(std::vector<int> cards, bool canGiveUp, bool selectable) override;
    void BonusTarots(std::vector<int> tarots, bool canGiveUp, bool selectable) override;
    void BonusAtifact(std::vector<int> artifact, bool canGiveUp, bool selectable, const std::string& title,
                      int artifacttype) override;
    void Forge(int number, bool selectable) override;
    void RandomCard(int number, bool selectable) override;
    void RecyleCards(int number, bool selectable) override;
    void Fight(int monsterEventID, int pointLV) override;
    /// Opens a window. When it has closed, `take` gets its result, and only then does the chain go on.
    template <class Page>
    void ShowStep(typename Page::Param data, std::function<void(const typename Page::Result&)> take = {});
    std::string GetTitleByEvent(bool selectable) const;

    void ShowAds(int index) override;
    void SetUpAds();
    void OnAdsPrepared();
    void OnAdsComplete();
    void CancelAds();

    Ref<CanvasGroup> mTipImage;
    Ref<Text> mTitleText;
    Ref<CanvasGroup> mTitleGroup;
    Ref<Text> mEventTitleText;
    Ref<RawImage> mEventImage;
    Ref<Node> mOptionGrid;
    Ref<Node> m_CloneItem;
    Ref<ScrollRect> mScroll;
    std::vector<Ref<SelectEventBGridItem>> mStoreItem;

    std::shared_ptr<SelectEventBData> m_EventData;
    Lines<Line> realLines;
    std::vector<Outcome> mRunningResult;
    int mResultIndex = -1;

    /// The video messages name no sender, so they count only while this window has asked for one.
    bool mIsRequestingAds = false;
    int adsTalkIndex = 0;
    TimeDelay mTDResurrection;
};

}  // namespace dusk

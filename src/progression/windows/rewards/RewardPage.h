#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class RewardItem;
class Text;

/// What the card, tarot and artifact pages share: a row of offers, one decision, and the flight to the deck.
/// A page only returns what was taken; its opener adds that to the run.
class RewardPage : public BaseUI {
protected:
    using BaseUI::BaseUI;

    void Bind(Binder& bind) override;
    /// Begins a showing, in which nothing is taken yet and the buttons do nothing until `Offer`.
    void Reset();
    /// Lays the offers out, in place of any earlier ones, and plays the entrance.
    void Offer(const std::vector<int>& ids, bool selectable, const std::string& title);
    /// The handler runs only between the offer and the decision.
    Delegate<> WhileUndecided(std::function<void()> handler);
    void Decide() { mUndecided = false; }
    /// The lone item, or else the first that is on; empty for none.
    Ref<RewardItem> Pick() const;
    /// Decides: these items fly, the others vanish, and the page closes.
    void Take(const std::vector<Ref<RewardItem>>& taken);

    virtual Ref<RewardItem> AddItemView(Node& node) const = 0;
    /// The page's `Result` for these ids.
    virtual Any MakeResult(std::vector<int> ids) const = 0;
    virtual void OkBtnCall() = 0;

    Ref<Node> mCoverImage;
    std::vector<Ref<RewardItem>> mItems;

private:
    void LayOutRow();
    /// Take looks ready only once there is something to take.
    void ShowTakeReady();
    Ref<Node> TargetPoint() const;

    Ref<Node> mGrid, mOrigin, mTitleBar, mBtnBar, mTrsfOther, mBtnTake;
    Ref<Text> mTitleText;
    Tween mEntrance;
    bool mUndecided = false;
    bool mSelectable = false;
};

}  // namespace dusk

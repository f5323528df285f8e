#pragma once

#include "battle/view/faces/CarouselCard.h"
#include "events/windows/services/ServiceWindow.h"

namespace dusk {

class Text;

/// What the forge and the recycler share: the deck on a carousel, and a service that is paid or free a number of times.
class DeckServiceWindow : public ServiceWindow, public IBannerData {
public:
    /// One slot of the carousel. If its template has a "RecycleImg", the focused card's picture is dimmed under that
    /// mark, and its name and rules stay lit.
    class CardItem : public CarouselCard {
    public:
        void SetCtrl(DeckServiceWindow& ctrl);

    private:
        void Bind(Binder& bind) override;
        void OnFocus(bool focused) override;

        Ref<DeckServiceWindow> mCtrl;
        Ref<Node> mRoot, mRecyleObj;
    };

    /// The price of the next use.
    int Price() const;
    int CardAt(int entry) const { return m_SubCardContainer[entry].second; }

    int length() const override { return static_cast<int>(m_SubCardContainer.size()); }
    Ref<IBannerItem> GetNewItem() override;
    void FillItemWithIndex(const Ref<IBannerItem>& item, int index) override;

protected:
    struct Terms {
        bool paid = false;
        /// Of the first use, the second, and so on; the last one repeats.
        std::vector<int> prices;
        /// The uses after which the window closes; none for no limit.
        std::optional<int> limit;
    };

    /// `filter` is the `CardPileFilter` of the listing.
    DeckServiceWindow(std::string windowName, int filter) : ServiceWindow(std::move(windowName)), mFilter(filter) {}

    void Bind(Binder& bind) override;
    void OnStart() override;
    /// Describes the card that has come into focus.
    virtual void ShowCard(int cardID) = 0;
    virtual bool IsUsable(int cardID) const { return true; }

    /// For `Active`.
    void Offer(Terms terms);
    /// The price of the next use, unless the focused card cannot take it; or the free uses left.
    void ShowCost();
    /// Whether a press may start a use now.
    bool IsOpenForUse() const;
    /// Empty without cards.
    Ref<CardItem> FocusedItem() const;
    /// Plays a row of the effect table on the slot with all input blocked, and then calls `done` with the entry that
    /// the slot shows now, wherever the carousel has coasted to meanwhile.
    void Perform(const Ref<CardItem>& item, int effectID, std::function<void(int entry)> done);
    /// Counts a use, and closes the window a moment after the last.
    void CountUse();
    void ReplaceEntry(int entry, int cardID);
    void RemoveEntry(int entry);

    /// (index in the deck, card id)
    std::vector<std::pair<int, int>> m_SubCardContainer;
    /// Uses made in this showing.
    int mCurIndex = 0;
    Ref<Node> mCloneItem;
    Ref<Text> mGoldFrontText;

private:
    Routine PlayEffect(Ref<Node> slot, int effectID, std::function<void()> done);
    void CloseIfSpent();

    const int mFilter;
    Terms mTerms;
    bool mBusy = false;
    Ref<BannerRect> mBannerView;
    Ref<Text> mCostGoldText, mFreeCount;
    Ref<Node> mGoldImage, mPriceLine, mEmptyTip;
};

}  // namespace dusk

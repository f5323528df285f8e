/*
 * Shows a row of offers, lets the player decide, and flies what is taken to its target before
 * closing. A subclass calls Reset and then Offer, and supplies the item views, the result and the
 * handler of the take button. Take stores the chosen IDs as the result and leaves the closing to
 * the flights.
 */
#include "progression/windows/rewards/RewardPage.h"

#include "battle/view/faces/SeekCardSelectEffect.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "framework/core/NodeDef.h"
#include "framework/effects/WindowEffect.h"
#include "framework/widgets/ControlLook.h"
#include "framework/windows/NodeUtil.h"
#include "player/windows/run/PlayerInfoUICtrl.h"
#include "progression/windows/rewards/RewardItem.h"

namespace dusk {

void RewardPage::Bind(Binder& bind) {
    bind(mGrid, "Grids");
    bind(mOrigin, "originAwardCard");
    bind(mTitleText, "TitleText");
    bind(mTitleBar, "MyTitleBar");
    bind(mBtnBar, "MyBtnBar");
    bind(mCoverImage, "CoverImage");
    bind(mTrsfOther, "ObjOther");
    bind(mBtnTake, "OKBtn_Award");
    bind.Click("OKBtn_Award", WhileUndecided([this] { OkBtnCall(); }));
}

void RewardPage::Reset() {
    // This empty result stands until Take replaces it, so a page left without a pick reports no
    // IDs.
    mCallbackData = MakeResult({});
    mUndecided = false;
}

void RewardPage::Offer(const std::vector<int>& ids, bool selectable, const std::string& title) {
    for (const Ref<Node>& earlier : mGrid->Children()) earlier->DestroyNow();
    mItems.clear();
    for (const int id : ids) {
        const Ref<Node> node = ComUtil::CloneTransform(mOrigin, mGrid);
        node->SetName(std::to_string(mItems.size()));
        mItems.push_back(AddItemView(*node));
        mItems.back()->Show(id, selectable);
        // Any toggle can change whether there is a pick, so each one updates the take button.
        node->GetComponent<Toggle>()->onValueChanged += {this, [this](bool) { ShowTakeReady(); }};
        node->SetScale(0.8f);
        node->ScaleTo(1, 0.3f);
    }
    mTitleText->SetText(title);
    // ShowTakeReady reads mSelectable and LayOutRow counts mItems, so both must be up to date
    // before these calls.
    mSelectable = selectable;
    ShowTakeReady();
    LayOutRow();
    // A tarot redraw can replace the offer while the entrance still plays; the old animation must
    // not go on moving the same bars.
    mEntrance.Kill();
    mEntrance = WindowEffect::AwardCardWindowShowSequence({}, mCoverImage, mTitleBar, mBtnBar, mGrid);
    // Set last, so that presses count only once the whole offer stands.
    mUndecided = true;
}

void RewardPage::LayOutRow() {
    constexpr float kOpenSpacing = 120, kWidestRow = 1840;
    const auto layout = mGrid->GetComponent<GridLayoutGroup>();
    const Vec2 cell = layout->CellSize();
    const auto count = static_cast<float>(mItems.size());
    layout->SetSpacing({kOpenSpacing, 0});
    mGrid->SetSize({kOpenSpacing + (cell.x + kOpenSpacing) * count, cell.y});
    // With cells 400 wide, four take 1600 and keep scale 1, while five take 2000 and shrink to
    // 1840 / 2000 = 0.92. The gaps are not counted.
    mGrid->SetScale(std::min(1.f, kWidestRow / (cell.x * count)));
}

void RewardPage::ShowTakeReady() { ShowReady(*mBtnTake, !mSelectable || Pick()); }

// mUndecided is read when the button is pressed, not when the handler is bound.
Delegate<> RewardPage::WhileUndecided(std::function<void()> handler) {
    return {this, [this, handler] {
                if (mUndecided) handler();
            }};
}

Ref<RewardItem> RewardPage::Pick() const {
    // A lone item needs no switching on. If it is locked, the search below finds nothing either,
    // since IsOn also asks CanPick. Among several items, the first that is on wins.
    if (mItems.size() == 1 && mItems[0]->CanPick()) return mItems[0];
    const auto found = std::ranges::find_if(mItems, [](const Ref<RewardItem>& item) { return item->IsOn(); });
    return found == mItems.end() ? nullptr : *found;
}

// `taken` must hold at least one of mItems, as this method closes the page only through the
// callback of a flight.
void RewardPage::Take(const std::vector<Ref<RewardItem>>& taken) {
    Decide();
    // The entrance is brought to its end and the grid is switched off below, so that neither moves
    // the items during their flight.
    mEntrance.Complete();
    mTitleBar->SetActive(false);
    mBtnBar->SetActive(false);
    mCoverImage->SetActive(true);
    mGrid->GetComponent<GridLayoutGroup>()->SetEnabled(false);

    std::vector<int> ids;
    for (const Ref<RewardItem>& item : mItems) {
        if (std::ranges::count(taken, item) == 0) {
            item->MakeTransparent();
            continue;
        }
        // The IDs follow the order of the row, not that of `taken`.
        ids.push_back(item->cardID());
        SeekCardSelectEffect::Play(TargetPoint(), item->GetNode(), {this, &RewardPage::Close});
    }
    mCallbackData = MakeResult(std::move(ids));
}

Ref<Node> RewardPage::TargetPoint() const {
    // The top bar may be closed or have no node yet; the flight then goes to this page's own
    // point.
    const auto* topBar = GetWindow<PlayerInfoUICtrl>();
    return topBar && topBar->GetNode() ? topBar->Item(TransDef::CardPileTrans) : mTrsfOther;
}

}  // namespace dusk

/*
 * Shows the run's cards in a carousel and its artifacts in a row of icons. OnStart loads both from
 * GamePlayer, and the carousel then asks this window for items through GetNewItem and
 * FillItemWithIndex. A tap on the row passes ArtifactList to the artifact window. The bars around
 * the window and the music volume change as it opens, pauses and hides.
 */
#include "player/windows/run/MyCardPileUICtrl.h"

#include "battle/view/faces/CardTemplate.h"
#include "battle/view/faces/CarouselCard.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/audio/BGMMgr.h"
#include "framework/core/ExecutePureEvents.h"
#include "framework/core/Localize.h"
#include "framework/core/UIMsgMgr.h"
#include "framework/core/WindowDef.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"
#include "player/windows/run/MyArtifactUICtrl.h"
#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

/// A card of the carousel. Holding it explains its keywords.
class CardItem : public CarouselCard, public IPointerHandler {
    void OnPointerDown(const PointerEvent&) override {
        // The tips get their direction and scale before they are shown.
        Face().GetNode()->GetComponentInChildren<FaceTips>()->OpenOutward();
        Face().SetBuffDescParentScale(1.4f);
        Face().ShowBuffDesc();
    }
    void OnPointerUp(const PointerEvent&) override { Face().HideBuffDesc(); }
};

// Called in three ways: back button alone on resume, nothing on pause, and all but the back button
// on hide.
void SetRunBars(bool back, bool others) {
    ExecutePureEvents::Execute(&IShowGoBackBtn::GoBack, back);
    ExecutePureEvents::Execute(&IShowPlayerInfo::ShowPlayerInfo, others);
    ExecutePureEvents::Execute(&IShowLeftBtn::ShowLeftBtn, others);
    ExecutePureEvents::Execute(&IShowTheLastJudementInfo::ShowTheLastJudementInfo, others);
}

}  // namespace

MyCardPileUICtrl::MyCardPileUICtrl() : BaseUI(WindowDef::MyCardPileUI, PanelType::PanelNormal) {
    mEnterAnimation = mExitAnimation = TransitionType::LowerCurtain;
}

void MyCardPileUICtrl::Bind(Binder& bind) {
    bind(mBannerView, "BannerView");
    bind(mTxtCardCount, "TxtCardCount");
    bind(mCloneItem, "CloneItem");
    bind(mObjArtifact, "Artifact");
    bind(mArtifactParent, "HLGArtifactParent");
    bind(mCloneArtifactItem, "ArtifactItem");
    bind.Click("Artifact", {this, &MyCardPileUICtrl::OnBtnArtifactClick});
}

void MyCardPileUICtrl::OnUIInit() {
    BaseUI::OnUIInit();
    // Hide turns the volume up again, so the two calls must stay paired.
    BGMMgr::Instance().VolumnFadeDown();
}

void MyCardPileUICtrl::OnStart() {
    BaseUI::OnStart();
    // The cards are loaded before the provider is set, because the carousel's items are filled
    // from mCards.
    mCards = GamePlayer::Instance().GetCardPile(CardPileFilter::All);
    mTxtCardCount->SetText(std::to_string(length()) + Localize("Localization_11"));
    mBannerView->showLength = 9;
    mBannerView->SetDataProvider({this, *this});
    // Starts three cards in: with 12 cards the position is 3 / 12 = 0.25. An empty pile uses 0 and
    // avoids the division.
    mBannerView->ChangeNormalizedPosition(mCards.empty() ? 0 : 3.f / length());
    ArtifactList = GamePlayer::Instance().GetArtifacts();
    ShowArtifacts();
}

void MyCardPileUICtrl::OnBtnArtifactClick() {
    // Before OnStart has filled the list there is nothing to pass on, so a tap gets a toast
    // instead.
    if (!ArtifactList) return ShowToast(Localize("Localization_35"));
    // No artifact is singled out, so the other window lights none and does not scroll.
    ShowPage<MyArtifactUICtrl>({*ArtifactList, std::nullopt});
}

// Makes a card without content, which FillItemWithIndex supplies for a given index.
Ref<IBannerItem> MyCardPileUICtrl::GetNewItem() {
    const auto item = ComUtil::CloneTransform(mCloneItem, mBannerView->GetNode())->AddComponent<CardItem>();
    item->SetActive(true);
    return item.As<IBannerItem>();
}

void MyCardPileUICtrl::FillItemWithIndex(const Ref<IBannerItem>& item, int index) {
    // An index outside the pile throws here instead of reading past the end.
    item.As<CardItem>()->RefreshCard(mCards.at(index).second, index);
}

void MyCardPileUICtrl::ShowArtifacts() {
    const std::vector<int> ids = GamePlayer::Instance().GetArtifactPlies(false);
    // With no icons to show, the whole artifact button disappears.
    mObjArtifact->SetActive(!ids.empty());
    for (const int id : ids) {
        const Ref<Node> icon = ComUtil::CloneTransform(mCloneArtifactItem, mArtifactParent);
        icon->SetActive(true);
        // An unknown id still leaves its icon in the row, with the template's picture, and is
        // logged.
        if (const ArtifactTable::Line* line = Table<ArtifactTable>().GetLineByID(id)) {
            UtilExtension::SetSpriteItem(icon->Find("ImgIcon")->GetComponent<Image>(), line->Image);
        } else {
            Log::Error("《新神器表格》找不到相应数据，id：{}", id);
        }
    }
    // From 15 on, the icons close up so that as many as the run carries, hidden ones too, would fill the row.
    const auto row = mArtifactParent->GetComponent<HorizontalLayoutGroup>();
    const auto count = static_cast<float>(GamePlayer::Instance().GetArtifacts().size());
    const Padding& margins = row->GetPadding();
    // The room left can be negative, which makes the icons overlap. A row 1500 wide with margins
    // of 20 and 16 icons of 100 leaves 1460 - 1600 = -140, or about -9.3 for each of the 15 gaps.
    const float room = mArtifactParent->Size().x - margins.left - margins.right - mCloneArtifactItem->Size().x * count;
    // Counts of 0 and 1 take the fixed spacing, so the divisor is at least 14.
    row->SetSpacing(count < 15 ? 25 : room / (count - 1));
}

void MyCardPileUICtrl::OnResume() {
    BaseUI::OnResume();
    SetRunBars(true, false);
}

void MyCardPileUICtrl::OnPause() {
    BaseUI::OnPause();
    SetRunBars(false, false);
}

void MyCardPileUICtrl::Hide() {
    BaseUI::Hide();
    SetRunBars(false, true);
    BGMMgr::Instance().VolumnFadeUp();
}

}  // namespace dusk

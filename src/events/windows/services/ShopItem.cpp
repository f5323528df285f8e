/*
 * Draws one slot of the shop and passes a press of its buy button to the ShopUICtrl that filled
 * it. InitItem must run before the first RefreshUI, since it stores the goods and creates the two
 * faces that RefreshUI dereferences. RefreshUI then derives the face, price and sold mark from
 * mConfig, while Update tracks the player's gold. A purchase comes back through the same mConfig,
 * which BuyItem marks as sold before it asks for a redraw.
 */
#include "events/windows/services/ShopItem.h"

#include "battle/view/faces/ArtifactTemplate.h"
#include "battle/view/faces/CardTemplate.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "events/windows/services/ShopUICtrl.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "tables/Extend/ArtifactTable.Extend.h"

namespace dusk {
namespace {

// Both bits have to be set: a UiType of 12 lies face down, one of 4 or 8 does not.
constexpr int kFaceDown = 4 | 8;
constexpr float kTipScale = 1.4f;
constexpr Color kLit{1, 1, 1, 1};
constexpr Color kDimmed{0.3f, 0.3f, 0.3f, 1};

}  // namespace

void ShopItem::Bind(Binder& bind) {
    bind(mCardRoot, "cardRoot");
    bind(mBuyBtn, "BuyBtn");
    bind(mCost, "CostText");
    bind(mNewCost, "NewCostText");
    bind(mGoldImg, "GlodImg");
    bind(BuyedTips, "AlreadyBuyImg");
    bind(mBuyedtips, "SoldText");
    // One node is bound twice, as a Text for its words and as a CanvasGroup for its alpha.
    bind(GoldTips, "GoldTips");
    bind(GoldTipsCanvasGroup, "GoldTips");
    bind(Shadowmask, "Shadowmask");
    bind(mObjDiscount, "ObjDiscount");
    bind.Click("BuyBtn", {this, &ShopItem::Buy});
    GetComponent<Toggle>()->onValueChanged += {this, &ShopItem::ItemSelected};
}

void ShopItem::InitItem(ShopUICtrl& ctrl, ShopItemConfig config) {
    mCtrl = &ctrl;
    mConfig = config;
    // A slot is reused when new goods are dealt, so the faces are made once and later calls just
    // replace the config.
    if (mCardItem) return;
    mCardItem = CardTemplate::Create(mCardRoot);
    mArtifactItem = ArtifactTemplate::Create(mCardRoot);
}

void ShopItem::RefreshUI() {
    FillFace();
    FillPrice();
    FillSoldMark();
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    toggle->SetIsOn(false);
    toggle->interactable = !mConfig.Sold;
    mBuyBtn->SetActive(!mConfig.Sold);
    ActiveGoldTips(!mConfig.Sold);
}

void ShopItem::FillFace() {
    mCardItem->SetActive(IsCard());
    mArtifactItem->SetActive(!IsCard());
    if (IsCard()) {
        // Both faces exist in every slot, and the one that does not fit the goods is switched off.
        mCardItem->SetCardID(mConfig.ID);
    } else if (const auto* artifact = Table<ArtifactTable>().GetLineByID(mConfig.ID)) {
        // An artifact id without a table row leaves the face with its previous content.
        mArtifactItem->SetArtifactID(mConfig.ID);
        mArtifactItem->ArtifactDesc = Localize(artifact->OriginalDesc);
    }
    DimFace(mCardRoot, mConfig.Sold);
}

void ShopItem::FillPrice() {
    const bool isDiscounted = mConfig.Discount < kFullPrice;
    // mCost takes the price to pay and mNewCost the full one, despite their names. A CostVal of 80
    // at a Discount of 7500 gives 80 * 7500 / 10000 = 60, so they read "60" and "80". The division
    // drops fractions: 75 would become 56.
    mCost->SetText(std::to_string(mConfig.newCost()));
    mNewCost->SetText(isDiscounted ? std::to_string(mConfig.CostVal) : "");
    mObjDiscount->SetActive(isDiscounted && !mConfig.Sold);
    GoldTips->SetText(Localize("be_hort_of_gold_coins "));
}

void ShopItem::FillSoldMark() {
    mBuyedtips->SetText(Localize("has_been_sold "));
    const bool isFaceDown = IsCard() && (mConfig.UiType & kFaceDown) == kFaceDown;
    BuyedTips->SetActive(mConfig.Sold && !isFaceDown);
    // A face-down card gets its sold mark from this callback, not from the line above, which keeps
    // the mark hidden for it.
    if (isFaceDown) mCardItem->SetCardBackActive(!mConfig.Sold, {this, [this] { BuyedTips->SetActive(true); }});
}

void ShopItem::ActiveGoldTips(bool active) {
    GoldTips->SetActive(active);
    Shadowmask->SetActive(active);
}

void ShopItem::Update() {
    // Compared on each update, because a purchase in another slot or a paid refresh also changes
    // the gold. A price equal to the gold is still affordable.
    const bool isTooDear = mConfig.newCost() > GamePlayer::Instance().Gold.Value();
    mGoldImg->color = isTooDear ? kDimmed : kLit;
    GoldTipsCanvasGroup->alpha = isTooDear ? 1 : 0;
}

void ShopItem::ItemSelected(bool isOn) {
    if (IsCard()) {
        mCardItem->SetGlow(isOn);
    } else {
        mArtifactItem->Glow(isOn);
    }
    SoundManager::Instance().PlayCardSelectedSound();
}

void ShopItem::OnPointerDown(const PointerEvent&) {
    // Generic because the two face classes are handled through the same calls and differ in type.
    const auto showTips = [](auto& face) {
        // At the ends of the row, on a wide screen, there is room beside it.
        face.GetNode()->template GetComponentInChildren<FaceTips>()->OpenOutward();
        face.SetBuffDescParentScale(kTipScale);
        face.ShowBuffDesc();
    };
    IsCard() ? showTips(*mCardItem) : showTips(*mArtifactItem);
}

void ShopItem::OnPointerUp(const PointerEvent&) {
    // Hides both descriptions without asking which face is in use.
    mCardItem->HideBuffDesc();
    mArtifactItem->HideBuffDesc();
}

// Passes mConfig by reference, so the Sold flag that BuyItem sets stays in this slot.
void ShopItem::Buy() { mCtrl->BuyItem(mConfig, *this); }

}  // namespace dusk

/*
 * Runs the shared card offer with tarot faces and adds a button that redraws the offer for
 * hourglasses. The price is shown on every fill and again on resume, as the player's hourglasses
 * may have changed in between. A redraw replaces just the cards in mTerms and fills the page
 * again.
 */
#include "progression/windows/rewards/AwardTarotPage.h"

#include "engine/text/Text.h"
#include "framework/core/WindowDef.h"
#include "framework/widgets/ControlLook.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "player/windows/run/HourglassPrice.h"
#include "progression/windows/rewards/RewardItem.h"
#include "tables/ConstantTable.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

int ReDrawCost() { return Table<ConstantTable>().GetParam(ConstantTable::TarotRedrawCost); }

}  // namespace

AwardTarotPage::AwardTarotPage() : CardRewardPage(WindowDef::AwardTarotPage, PanelType::PanelPopUp) {
    mEnterAnimation = mExitAnimation = TransitionType::Fade;
}

void AwardTarotPage::Bind(Binder& bind) {
    CardRewardPage::Bind(bind);
    bind(mTxtCost, "TxtCost");
    bind(mTxtCostMax, "TxtCostMax");
    bind(mBtnRandom, "RandomBtn");
    bind.Click("RandomBtn", WhileUndecided([this] { OnBtnRandomClick(); }));
}

Routine AwardTarotPage::Active(Any data) {
    co_await BaseUI::Active(data);
    const auto offer = ValidateUIData<Param>(data);
    Accept({offer->tarotList, offer->Abandon, offer->Selectable, offer->Title, offer->showBlack});
}

void AwardTarotPage::OnResume() {
    CardRewardPage::OnResume();
    // While the label is not bound there is no price to refresh.
    if (mTxtCost) ShowPrice();
}

void AwardTarotPage::FillUI() {
    ShowPrice();
    CardRewardPage::FillUI();
}

Ref<RewardItem> AwardTarotPage::AddItemView(Node& node) const { return node.AddComponent<AwardTarotCommonItem>(); }

void AwardTarotPage::ShowPrice() {
    mTxtCost->SetText(HourglassesAgainst(ReDrawCost()));
    mTxtCostMax->SetText(fmt::format("/{}", ReDrawCost()));
    // Having exactly the price is enough: at a cost of 20, 20 hourglasses make the button ready
    // and 19 do not.
    ShowReady(*mBtnRandom, GamePlayer::Instance().Hourglass >= ReDrawCost());
}

void AwardTarotPage::OnBtnRandomClick() {
    if (!PayHourglassesOrShop(ReDrawCost())) return;
    // Title, Abandon and Selectable keep their values. The fill follows directly, without the
    // delay of the first one, and drops any choice made among the old tarots.
    mTerms.cards = GamePlayer::Instance().tarotManager().BattleTarotByProbability(3, TarotRole::RoleA);
    FillUI();
}

}  // namespace dusk

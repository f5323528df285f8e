/*
 * Sells draws from the tarots not yet active, for crystals or hourglasses. Refresh rebuilds the
 * title, price and card row from the player's state, and Draw picks a card, takes the price and
 * opens the award window, which does the granting. When that window closes it calls Refresh again,
 * and so the loop goes on until no cards remain and the window closes itself. mAwarding marks the
 * time between payment and that Refresh, when neither another draw nor the close button is
 * accepted.
 */
#include "progression/windows/tarot/TarotDrawUICtrl.h"

#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "framework/widgets/ControlLook.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "player/windows/run/HourglassPrice.h"
#include "progression/windows/tarot/AwardTarotUICtrl.h"
#include "progression/windows/tarot/TarotItems.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr int kUnlockCost = 1;
constexpr int kUpgradeCost = 2;
/// More cards than this overflow the row.
constexpr std::size_t kMostCentred = 5;

TarotManager& Tarots() { return GamePlayer::Instance().tarotManager(); }

std::string HeldAgainst(int held, int price) {
    // Holding 1 against a price of 3 gives "1 / 3" with the 1 coloured; 3 against 3 is enough and
    // stays plain.
    return held < price ? fmt::format("<color=#EF3C00>{}</color> / {}", held, price)
                        : fmt::format("{} / {}", held, price);
}

}  // namespace

TarotDrawUICtrl::TarotDrawUICtrl() : BaseUI(WindowDef::TarotDrawUI, PanelType::PanelNormal) {
    mEnterAnimation = mExitAnimation = TransitionType::Fade;
}

void TarotDrawUICtrl::Open(OnClosed<TarotDrawUICtrl> onClosed) {
    if (Tarots().GetUnActiveTarotCardIDs().empty()) return ShowToast(Localize("tarot_is_full"));
    ShowPage<TarotDrawUICtrl>({}, std::move(onClosed));
}

void TarotDrawUICtrl::Bind(Binder& bind) {
    bind(mTxtTitle, "TxtTitle");
    bind(mTxtCrystalNum, "TxtCrystalNum");
    bind(mTxtHourglassNum, "TxtHourglassNum");
    bind(mBtnCrystalDraw, "BtnCrystalDraw");
    bind(mBtnHourglassDraw, "BtnHourglassDraw");
    bind(mTrsfTarotCardItem, "TarotCardItem");
    bind(mContent, "Content");
    bind.Click("BtnCrystalDraw", {this, [this] { Draw(Currency::Crystal); }});
    bind.Click("BtnHourglassDraw", {this, [this] { Draw(Currency::Hourglass); }});
    bind.Click("BtnClose", {this, [this] {
                                if (!mAwarding) Close();
                            }});
}

Routine TarotDrawUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    Refresh();
}

void TarotDrawUICtrl::OnResume() {
    BaseUI::OnResume();
    // The player's currencies may have changed while another window was in front; the cards are
    // left as they are.
    if (GetNode()) RefreshPrices();
}

void TarotDrawUICtrl::Refresh() {
    // Cleared before the node is checked, so the mark goes even if the window has lost its node by
    // the time the award closes.
    mAwarding = false;
    if (!GetNode()) return;
    const std::vector<int> cards = Tarots().GetUnActiveTarotCardIDs();
    const bool upgrading = Tarots().IsCurHightTarot();
    mTxtTitle->SetText(Localize(upgrading ? "remain_upgrade" : "remain_unlock", static_cast<int>(cards.size())));
    // The price depends on the number of draws made and on the kind of draw. If no line is found,
    // the prices stay blank and Draw does nothing.
    tarotCostInfo = Table<TarotDrawCostTable>().GetLineByTimes(GamePlayer::Instance().TarotDrawTimes(),
                                                               upgrading ? kUpgradeCost : kUnlockCost);
    RefreshPrices();

    const auto items = ShowItems(mTrsfTarotCardItem, mContent, cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) ShowTarot(*items[i], cards[i]);
    // Up to 5 cards the row is anchored and pivoted at its centre. From 6 on the edge is 0, so the
    // row starts at the left and runs out to the right. Anchor and pivot agree, so position 0 puts
    // it exactly there.
    const Vec2 edge{cards.size() <= kMostCentred ? 0.5f : 0, 0.5f};
    mContent->SetAnchors(edge, edge);
    mContent->SetPivot(edge);
    mContent->SetAnchoredPosition({0, 0});
    if (cards.empty()) Close();
}

void TarotDrawUICtrl::RefreshPrices() {
    const GamePlayer& player = GamePlayer::Instance();
    mTxtCrystalNum->SetText(tarotCostInfo ? HeldAgainst(player.Crystal, tarotCostInfo->CrystalCost) : "");
    mTxtHourglassNum->SetText(tarotCostInfo ? HeldAgainst(player.Hourglass, tarotCostInfo->HourglassCost) : "");
    ShowReady(*mBtnCrystalDraw, tarotCostInfo && player.Crystal >= tarotCostInfo->CrystalCost);
    ShowReady(*mBtnHourglassDraw, tarotCostInfo && player.Hourglass >= tarotCostInfo->HourglassCost);
}

void TarotDrawUICtrl::Draw(Currency currency) {
    if (mAwarding || !tarotCostInfo) return;
    // Picked before paying, so that an empty draw costs nothing.
    const std::vector<int> drawn = Tarots().OutsideTarotByProbility(1, TarotRole::RoleA);
    if (drawn.empty() || !Pay(currency)) return;

    mAwarding = true;
    // Counted before the award opens, so the Refresh after it looks up the price of the next draw.
    GamePlayer::Instance().SetTarotDrawTimes(GamePlayer::Instance().TarotDrawTimes() + 1);
    AwardTarotUICtrl::Award(AwardTarotUICtrl::AwardType::TarotCard, drawn.front(), {this, &TarotDrawUICtrl::Refresh});
}

bool TarotDrawUICtrl::Pay(Currency currency) const {
    // Reads tarotCostInfo unchecked; Draw has already turned back without one.
    if (currency == Currency::Hourglass) return PayHourglassesOrShop(tarotCostInfo->HourglassCost);
    GamePlayer& player = GamePlayer::Instance();
    // Tested again here, so that the payment does not depend on how the button looks.
    if (player.Crystal.Value() < tarotCostInfo->CrystalCost) {
        ShowToast(Localize("crystal_not_enougth"));
        return false;
    }
    player.AddCrystal(-tarotCostInfo->CrystalCost);
    return true;
}

}  // namespace dusk

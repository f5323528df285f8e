/*
 * Fills the tarot hub with the player's currencies, the starting hit points and energy, the number
 * of tarots and up to five cards. OnResume starts each refresh, which reads GamePlayer and the
 * tables afresh, so no figure is cached here and a purchase or draw made in another window shows
 * on return. Bind must have run before that, because Refresh writes through the refs it sets.
 */
#include "progression/windows/tarot/TarotEntranceUICtrl.h"

#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "player/windows/services/RechargeShopUICtrl.h"
#include "progression/windows/tarot/TarotDrawUICtrl.h"
#include "progression/windows/tarot/TarotItems.h"
#include "progression/windows/tarot/TarotUICtrl.h"
#include "tables/ConstantTable.h"
#include "tables/PropertyTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr std::size_t kSlots = 5;
constexpr int kCollectible = 1;

}  // namespace

TarotEntranceUICtrl::TarotEntranceUICtrl() : BaseUI(WindowDef::TarotEntranceUI, PanelType::PanelNormal) {
    mEnterAnimation = mExitAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Blur;
}

// The windows opened here need no close callback, since closing them resumes this one.
void TarotEntranceUICtrl::Bind(Binder& bind) {
    bind(mTxtCrystalNum, "TxtCrystalNum");
    bind(mTxtHourglassNum, "TxtHourglassNum");
    bind(mTxtTarotNum, "TxtTarotNum");
    bind(mTxtEnergy, "TxtEnergy");
    bind(mTxtHp, "TxtHp");
    bind(mTarotParent, "TarotParent");
    bind(mTrsfTarotItem, "TarotItem");
    bind.Click("BtnBack", {this, &BaseUI::Close});
    bind.Click("BtnShowTarotCollectUI", {this, [] { ShowPage<TarotUICtrl>(); }});
    bind.Click("BtnShowTarotDrawUI", {this, [] { TarotDrawUICtrl::Open(); }});
    bind.Click("BtnTarotMap", {this, [] { ShowToast(Localize("func_Developing")); }});
    bind.Click("BtnAddHourglass", {this, [] { ShowPage<RechargeShopUICtrl>(); }});
}

Routine TarotEntranceUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    GamePlayer::Instance().UpdateCrystal();
    GamePlayer::Instance().UpdateHourglass();
}

void TarotEntranceUICtrl::OnResume() {
    BaseUI::OnResume();
    // Refresh writes straight to the bound texts, so it is skipped while the window has no node.
    if (GetNode()) Refresh();
}

void TarotEntranceUICtrl::Refresh() {
    GamePlayer& player = GamePlayer::Instance();
    mTxtCrystalNum->SetText(std::to_string(player.Crystal.Value()));
    mTxtHourglassNum->SetText(std::to_string(player.Hourglass.Value()));

    // Called before PlayerAttrID is read, so that the row looked up follows the current
    // collection. If the id has no row, both texts keep what they showed before.
    player.tarotManager().UpdatePlayerAttrID();
    if (const auto* start = Table<PropertyTable>().GetLineByID(player.PlayerAttrID())) {
        mTxtHp->SetText(fmt::format("{0}/{0}", start->HP));
        mTxtEnergy->SetText(std::to_string(start->SP));
    }
    mTxtTarotNum->SetText(fmt::format("{} <color=#8CC649>{}</color> / <color=#8CC649>{}</color>",
                                      Localize("Localization_63"), player.tarotManager().LowTarotCount(),
                                      Table<ConstantTable>().GetParam(ConstantTable::BaseTarotCount)));
    RefreshSlots();
}

// Held cards come first, by ascending card id, then collectible tarots not yet held fill the slots
// left over. With three held, slots 0 to 2 get the effect and slots 3 and 4 the lock; with seven
// held, the five lowest ids show and nothing is locked.
void TarotEntranceUICtrl::RefreshSlots() {
    const OrderedMap<int, int>& held = GamePlayer::Instance().tarotManager().TarotDict();
    std::vector<int> cards;
    for (const auto& [id, card] : held) cards.push_back(card);
    std::ranges::sort(cards);
    // Taken before the fillers are appended, since it marks where held cards end.
    const std::size_t heldCount = cards.size();
    for (const auto* tarot : Table<TarotGrowthTable>().GetLinesByType(kCollectible)) {
        const auto* role = tarot->CardOf(TarotRole::RoleA);
        if (role && !std::ranges::count(cards, role->CardID)) cards.push_back(role->CardID);
    }

    const auto slots = ShowItems(mTrsfTarotItem, mTarotParent, std::min(cards.size(), kSlots));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A card without its rows is passed over, and its slot keeps the lock and effect it had.
        if (!ShowTarot(*slots[i], cards[i])) continue;
        slots[i]->Find("ObjLock")->SetActive(i >= heldCount);
        slots[i]->Find("Effect_UI_WuXianMoShi_KaPai")->SetActive(i < heldCount);
    }
}

}  // namespace dusk

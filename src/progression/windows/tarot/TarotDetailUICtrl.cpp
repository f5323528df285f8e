/*
 * Fills one row per collection level when the window opens, dimming and locking the levels above
 * the player's reward level.
 */
#include "progression/windows/tarot/TarotDetailUICtrl.h"

#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/tarot/TarotItems.h"
#include "tables/TableData.h"

namespace dusk {

TarotDetailUICtrl::TarotDetailUICtrl() : BaseUI(WindowDef::TarotDetailUI, PanelType::PanelPopUp) {
    mExitAnimation = TransitionType::Fade;
}

void TarotDetailUICtrl::Bind(Binder& bind) {
    bind(mTrsfDetailItem, "DetailItem");
    bind(mGrid, "Grids");
    for (const char* name : {"blackBG", "BtnClose"}) bind.Click(name, {this, &BaseUI::Close});
}

Routine TarotDetailUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    const auto& levels = Table<TarotCollectRewardTable>().Datas();
    const auto rows = ShowItems(mTrsfDetailItem, mGrid, levels.size());
    // Turns true after the first locked row and hides the rewards from then on. At reward level 2
    // rows 1 and 2 are open, row 3 is locked but still tells its reward, and rows 4 and up show
    // question marks. This relies on the table listing its levels in rising order.
    bool secret = false;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        const bool locked = GamePlayer::Instance().TarotRewardLv() < level.ID;
        const Ref<Text> text = rows[i]->Find("TxtDetail")->GetComponent<Text>();
        text->SetText(
            Localize(level.NeedLv == 1 ? "collect_low_tarot_count" : "collect_high_tarot_count", level.LvNeedCount) +
            " - " + (secret ? "？  ？  ？" : Localize(level.Desc)));
        text->SetAlpha(locked ? 150 / 255.0f : 1);
        rows[i]->Find("ImgLock")->SetActive(locked);
        // Updated only after the row's text is set; any earlier and the next reward would be
        // hidden too.
        secret = secret || locked;
    }
}

}  // namespace dusk

/*
 * Shows the hero's current figures and pack in a pop-up that fades in and out. The figures are
 * read afresh in OnResume rather than watched, so they are brought up to date whenever the sheet
 * resumes but do not move in between. Item rows are cloned from a template, and each gets an
 * ItemView that looks up its own texts.
 */
#include "player/windows/run/PlayerStateUICtrl.h"

#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/NodeUtil.h"
#include "framework/windows/ViewBehaviour.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/tarot/TarotDetailUICtrl.h"
#include "tables/Extend/ItemTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

/// One item of the pack. An unknown one leaves its row blank.
class ItemView : public ViewBehaviour {
public:
    // Only stores the item and marks the view dirty; the texts are written by FillView.
    void SetItemData(ItemData item) {
        mItemData = item;
        SetDirty();
    }

private:
    void Bind(Binder& bind) override {
        bind(mNameText, "NameText");
        bind(mCountText, "CountText");
        bind(mDescText, "DescText");
    }

    void FillView() override {
        const ItemTable::Line* line = Table<ItemTable>().GetLineById(mItemData.ID);
        if (!line) return;
        mNameText->SetText(Localize(line->name));
        mDescText->SetText(Localize(line->desc));
        // The text of the use type is a format string that takes the count as its argument.
        mCountText->SetText(Format(ItemTable::GetTypeDesc(line->useType), mItemData.number));
    }

    Ref<Text> mNameText, mCountText, mDescText;
    ItemData mItemData;
};

}  // namespace

PlayerStateUICtrl::PlayerStateUICtrl() : BaseUI(WindowDef::PlayerStateUI, PanelType::PanelPopUp) {}

void PlayerStateUICtrl::Bind(Binder& bind) {
    bind(mHp, "Hp");
    bind(mSP, "SP");
    bind(mGold, "Gold");
    bind(mTxtTarotGain, "TxtTarotGain");
    bind(mNoneBuffTextTips, "NoneBuffTextTips");
    bind(mSeperateLine, "SeperateLine");
    bind(mBuffInfo, "BuffInfo");
    bind(mContent, "Content");
    bind.Click("More", {this, [] { ShowPage<TarotDetailUICtrl>(); }});
    bind.Click("MaskBtn", {this, &PlayerStateUICtrl::Close});
    bind.Click("BtnClose", {this, &PlayerStateUICtrl::Close});
}

Routine PlayerStateUICtrl::Active(Any data) {
    SoundManager::Instance().PlayOpenPlayerInfoUISound();
    co_await BaseUI::Active(data);
    GetComponent<CanvasGroup>()->FadeTo(1, 0.33f);
}

// The fade is awaited, so closing goes on only once it has ended. With no node left there is
// nothing to fade.
Routine PlayerStateUICtrl::UnActive() {
    if (GetNode()) co_await GetComponent<CanvasGroup>()->FadeTo(0, 0.3f);
}

void PlayerStateUICtrl::OnResume() {
    BaseUI::OnResume();
    if (!GetNode()) return;
    const GamePlayer& player = GamePlayer::Instance();
    mHp->SetText(fmt::format("{} / {}", player.HP.Value(), player.MaxHP.Value()));
    mSP->SetText(player.SP.ToString());
    mGold->SetText(player.Gold.ToString());
    const int tarotLevel = player.TarotRewardLv();
    mTxtTarotGain->SetText(tarotLevel > 0 ? fmt::format("Lv.{}", tarotLevel) : Localize("Localization_53"));
    // Near death means a fifth of the maximum or less. Multiplying keeps the test in whole
    // numbers: with a maximum of 52, 10 counts (50 <= 52) and 11 does not (55).
    const bool isNearDeath = 5 * player.HP.Value() <= player.MaxHP.Value();
    GetComponent<Animator>()->SetInteger("hp", isNearDeath ? 2 : 0);
    ShowItems();
}

void PlayerStateUICtrl::ShowItems() {
    const std::vector<ItemData>& items = GamePlayer::Instance().GetItems();
    mNoneBuffTextTips->SetActive(items.empty());
    // The old children must be gone before the loop, because ChildCount decides on the separator:
    // a leftover would put a line above the first item. Three items give five children: row, line,
    // row, line, row.
    for (const Ref<Node>& earlier : mContent->Children()) earlier->DestroyNow();
    for (const ItemData& item : items) {
        if (mContent->ChildCount() > 0) ComUtil::CloneTransform(mSeperateLine, mContent)->SetActive(true);
        const Ref<Node> row = ComUtil::CloneTransform(mBuffInfo, mContent);
        row->AddComponent<ItemView>()->SetItemData(item);
        row->SetActive(true);
    }
}

}  // namespace dusk

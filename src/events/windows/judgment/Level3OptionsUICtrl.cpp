/*
 * Finds the night's row and its monster, shows them, and lets the player pick a button. Active
 * loads the row, fills the picture, name and options, and fades the content in. A click on an
 * option closes the window with that row and the button's index as the result. The two lookup
 * functions also serve the night's manager, so the name shown and the opponent fought come from
 * the same rows.
 */
#include "events/windows/judgment/Level3OptionsUICtrl.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"

namespace dusk {
namespace {

struct OptionLook {
    const char* button;
    Color title;
};
// The order follows kFight and kEscape: yellow for the first, red for the second. Colour channels
// are scaled from 0..255 to 0..1, so 239 becomes about 0.94.
constexpr std::array kLooks = {
    OptionLook{"button_yellow_big", {239 / 255.f, 166 / 255.f, 49 / 255.f, 1}},
    OptionLook{"battle_exit_bg", {214 / 255.f, 60 / 255.f, 8 / 255.f, 1}},
};

constexpr float kFadeSeconds = 0.5f;

}  // namespace

const Level3FuncTable::Line* TonightsLine() {
    const Level3FuncTable& nights = Table<Level3FuncTable>();
    if (nights.table.empty()) return nullptr;
    // Searches for the highest day, so the rows need not be sorted. The pointer returned leads
    // into the table itself, not to a copy.
    const auto& last = *std::ranges::max_element(nights.table, {}, &Level3FuncTable::Line::Day);
    const int day = GamePlayer::Instance().GameDay();
    const auto* tonight = day <= last.Day ? nights.GetLineByDay(day) : nullptr;
    // Covers gaps as well as later days: with rows for days 1, 3 and 5, day 3 gets its own row,
    // while day 4, if the lookup finds nothing, and day 8 both get row 5.
    return tonight ? tonight : &last;
}

const MonsterSelectTable::Line* NightMonster(const Level3FuncTable::Line& night) {
    // The night's monster id and level lead to a fight, and the fight's gather id leads to the
    // monster row. Either lookup may fail, so callers must expect null.
    const auto* fight = Table<MonsterEventTable>().GetLineByIDAndPointLv(night.NightMonsterID, night.PointLv);
    return fight ? Table<MonsterSelectTable>().GetLineByGatherID(fight->MonsterGatherID) : nullptr;
}

void Level3OptionsUICtrl::OptionItem::Bind(Binder& bind) {
    bind(mTxtTitle, "TxtTitle");
    bind(mTxtDesc, "TxtDesc");
    bind(mTxtBtn, "TxtBtn");
    bind(mSptBtn, "BtnItem");
    bind.Click("BtnItem", {this, &OptionItem::OnBtnClick});
}

void Level3OptionsUICtrl::OptionItem::Refresh(int index, Level3OptionsUICtrl& ctrl,
                                              const Level3FuncTable::ButtonData& data) {
    mIndex = index;
    mCtrl = &ctrl;
    // The remainder keeps the index in range: a third button, index 2, takes the first look again.
    const OptionLook& look = kLooks[index % kLooks.size()];
    mTxtTitle->SetText(Localize(data.Title));
    mTxtTitle->color = look.title;
    mTxtDesc->SetText(Localize(data.Text));
    mTxtBtn->SetText(Localize(data.Title));
    UtilExtension::SetSprite(mSptBtn, look.button);
    SetActive(true);
}

void Level3OptionsUICtrl::Bind(Binder& bind) {
    bind(mCGContent, "Content");
    bind(mTrsfParent, "Options");
    bind(mClone, "OptionItem");
    bind(mTxtBossName, "TxtBossName");
    bind(mImgJudge, "ImgJudge");
    bind(mImgLv3LineLeft, "ImgLv3LineLeft");
    bind(mImgLv3LineRight, "ImgLv3LineRight");
}

Routine Level3OptionsUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mInfo = TonightsLine();
    // The result starts as tonight's row with kFight, before a button is clicked. The row is
    // dereferenced below without a check, so the table must not be empty; the manager tests for
    // that before it opens this window.
    mCallbackData = Result{mInfo};
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, false);
    FillMonster();
    FillOptions();
    mCGContent->alpha = 0;
    mCGContent->FadeTo(1, kFadeSeconds);
}

void Level3OptionsUICtrl::FillMonster() {
    UtilExtension::SetSpriteItem(mImgJudge, mInfo->MonsterIcon);
    mImgJudge->SetNativeSize();
    mImgJudge->GetNode()->SetAnchoredPosition({mInfo->MonsterIcon == "lv3_elite" ? 36 : 0, 66});
    // The side lines take their names from the icon: "lv3_elite" uses "lv3_elite_line".
    UtilExtension::SetSprite(mImgLv3LineLeft, mInfo->MonsterIcon + "_line");
    UtilExtension::SetSprite(mImgLv3LineRight, mInfo->MonsterIcon + "_line");

    const auto* selection = NightMonster(*mInfo);
    const auto* monster = selection ? Table<MonsterTable>().GetLine(selection->MonsterID) : nullptr;
    // The name stays blank when the fight or the monster has no row.
    mTxtBossName->SetText(monster ? Localize(monster->name) : "");
}

void Level3OptionsUICtrl::FillOptions() {
    // Options from an earlier filling are hidden, not destroyed; fresh clones are added beside
    // them.
    for (const Ref<OptionItem>& earlier : mTrsfParent->GetComponentsInChildren<OptionItem>()) earlier->SetActive(false);
    for (int i = 0; i < mInfo->ButtonCount; ++i) {
        // ButtonCount must not exceed the entries in btnDatas, which are indexed directly.
        ComUtil::CloneTransform(mClone, mTrsfParent)->AddComponent<OptionItem>()->Refresh(i, *this, mInfo->btnDatas[i]);
    }
}

void Level3OptionsUICtrl::OnResume() {
    BaseUI::OnResume();
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, false);
}

void Level3OptionsUICtrl::OnRefresh() {
    BaseUI::OnRefresh();
    mCGContent->alpha = 0;
}

}  // namespace dusk

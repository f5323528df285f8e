/*
 * Presents the opponent for a short time at the start of a battle. `Active` hands the `VsData` to
 * the right-hand item, which writes the attributes and then either the monster's name picture or a
 * player's name and number. A timer started in the same call closes the window, with or without
 * usable data.
 */
#include "battle/view/windows/BattleVsUICtrl.h"

#include "engine/core/Log.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "tables/MonsterTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr Color kColorAttrWin = Color::Rgb(0xD63C08);
constexpr float kEnglishNameScale = 1.6f;

// Writes one attribute as label and value. Winning it both colours the text and shows the skill
// that goes with it, so the two can't disagree.
void ShowAttribute(Text& text, Node& prize, std::string_view nameKey, int value, bool wins) {
    text.SetText(UtilExtension::LabelAndValue(Localize(nameKey), std::to_string(value)));
    text.color = wins ? kColorAttrWin : Color();
    prize.SetActive(wins);
}

}  // namespace

BattleVsUICtrl::BattleVsUICtrl() : BaseUI(WindowDef::BattleVsUI, PanelType::PanelPopUp) {
    // Set in the constructor, so that the settings are there before the window is first shown.
    mExitAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Black;
}

void BattleVsUICtrl::Bind(Binder& bind) {
    bind(mCGRoot, "Root");
    bind.Add(mLeftItem, "Left");
    bind.Add(mRightItem, "Right");
}

Routine BattleVsUICtrl::Active(Any data) {
    if (const auto monster = data.As<VsData>()) {
        mCGRoot->alpha = 1;
        // The left item is not filled and keeps the look of its layout.
        mRightItem->Show(*monster);
    } else {
        Log::Error("参数为空");
    }
    // Outside the check above, so that a wrong parameter can't leave the window standing.
    Delay(SHOW_UI_DURATION, [this] { Close(); });
    co_return;
}

void BattleVsUICtrl::VsItem::Bind(Binder& bind) {
    bind(mTxtPlayerName, "TxtPlayerName");
    bind(mImgMonsterName, "ImgMonsterName");
    bind(mTxtNumber, "TxtNumber");
    bind(mTxtAttrPower, "TxtAttrPower");
    bind(mTxtAttrAgility, "TxtAttrAgility");
    bind(mTxtAttrIntelligence, "TxtAttrIntelligence");
    bind(mObjSkillSenta, "SkillSenta");
    bind(mObjSkillDrawCard, "SkillDrawCard");
    bind(mObjSkillReward, "SkillReward");
    bind(mCGName, "ObjName");
    bind(mCGAttr, "ObjAttr");
}

void BattleVsUICtrl::VsItem::Show(const VsData& data) {
    // Each attribute has its own skill node: power goes with the reward, agility with
    // `SkillSenta`, intelligence with the card draw.
    ShowAttribute(*mTxtAttrPower, *mObjSkillReward, "00201", data.attrPower, data.isPowerWin);
    ShowAttribute(*mTxtAttrAgility, *mObjSkillSenta, "00202", data.attrAgility, data.isAgilityWin);
    ShowAttribute(*mTxtAttrIntelligence, *mObjSkillDrawCard, "00203", data.attrIntelligence, data.isIntelligenceWin);

    // Hidden first, so a monster without a table row shows no picture instead of an old one.
    mImgMonsterName->SetActive(false);
    mTxtPlayerName->SetActive(!data.isMonster());
    mTxtNumber->SetActive(!data.isMonster());
    if (data.isMonster()) {
        ShowMonsterName(data.monsterID);
    } else {
        mTxtPlayerName->SetText(data.playerName);
        mTxtNumber->SetText(fmt::format("No.{}", data.challengeNumber));
    }
    // The name group is visible and the attribute group transparent, though its texts are filled.
    mCGName->alpha = 1;
    mCGAttr->alpha = 0;
}

void BattleVsUICtrl::VsItem::ShowMonsterName(int monsterID) {
    const MonsterTable::Line* monster = Table<MonsterTable>().GetLine(monsterID);
    if (!monster) return;

    const bool chinese = UtilExtension::IsChinese();
    UtilExtension::SetRawImage(mImgMonsterName,
                               chinese ? monster->chinese_name_img_res : monster->english_name_img_res);
    // After the picture is set, because the size is taken from it.
    mImgMonsterName->SetNativeSize();
    // English pictures are enlarged on top of their own size: one 200 wide appears 320 wide.
    // Chinese ones keep the scale of the layout.
    if (!chinese) mImgMonsterName->GetNode()->SetScale(kEnglishNameScale);
}

}  // namespace dusk

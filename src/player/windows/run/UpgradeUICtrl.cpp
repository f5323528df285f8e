/*
 * Fills a pop-up from table data about a level already reached: Active finds the table line and
 * passes its attribute and skill ids on to ShowAttributes and ShowSkill. The layout depends on
 * whether the level brings a skill. A lookup that fails ends its own part early and leaves the
 * texts of that part as they were.
 */
#include "player/windows/run/UpgradeUICtrl.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/Localize.h"
#include "framework/core/WindowDef.h"
#include "framework/widgets/Pictures.h"
#include "player/state/GamePlayer.h"
#include "tables/Extend/PropertyTable.Extend.h"
#include "tables/HeroTables.h"
#include "tables/SkillTables.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

void Write(const Ref<Node>& node, std::string_view text) { node->GetComponent<Text>()->SetText(text); }

}  // namespace

UpgradeUICtrl::UpgradeUICtrl() : BaseUI(WindowDef::UpgradeUI, PanelType::PanelPopUp) {}

void UpgradeUICtrl::Bind(Binder& bind) {
    bind(mTxtNowLv, "TxtNowLv");
    bind(mTxtNewLv, "TxtNewLv");
    bind(mTxtHpRecover, "TxtHpRecover");
    bind(mListAttrItem, "AttrUpgradeItem", 2);
    bind.Click("BtnConfirm", {this, &UpgradeUICtrl::Close});
}

Routine UpgradeUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    Item(UtilExtension::AppendLanguage("UPgradeImage"))->SetActive(true);
    const int level = GamePlayer::Instance().Level();
    const LevelToExpTable::Line* line = Table<LevelToExpTable>().GetLineByLevel(level - 1);
    if (!line) co_return;
    mTxtNowLv->SetText(fmt::format("Lv {}", level - 1));
    mTxtNewLv->SetText(fmt::format("Lv {}", level));
    mTxtHpRecover->SetText(Localize("Localization_33", line->hpRecover));
    mTxtHpRecover->SetActive(line->hpRecover != 0);
    ShowAttributes(line->attrUpID);
    ShowSkill(line->assignSkillID);
}

void UpgradeUICtrl::ShowAttributes(int attrUpID) {
    const PropertyTable::Line* rises = Table<PropertyTable>().GetLineByID(attrUpID);
    if (!rises) return Log::Error("找不到属性，AttrID：{}", attrUpID);
    for (const Ref<Node>& row : mListAttrItem) row->SetActive(false);
    auto row = mListAttrItem.begin();
    for (const int rise : {rises->HP, rises->SP, rises->Power, rises->Agility, rises->Intelligence, rises->Survival,
                           rises->Charm, rises->Lucky}) {
        // Rows are packed from the first one on, and only rises above 0 take one. If there are two
        // rows, HP 0, SP 1, Power 2 and Agility 3 show +1 and +2, so the order of the list decides
        // what is left out.
        if (rise <= 0 || row == mListAttrItem.end()) continue;
        Write((*row)->Find("TxtAttrAddValue"), fmt::format("+{}", rise));
        (*row++)->SetActive(true);
    }
}

void UpgradeUICtrl::ShowSkill(int skillID) {
    const bool hasSkill = skillID > 0;
    Item("ImgBg")->SetSize(hasSkill ? Vec2(1365, 867) : Vec2(1085, 636));
    Item("RectAttr")->SetAnchoredPosition({0, hasSkill ? 52 : 0});
    if (hasSkill) Item("ObjDesc")->SetAnchoredPosition({-318, 132});
    Item("ObjPower")->SetActive(hasSkill);
    Item("ObjBotLine")->SetActive(hasSkill);
    Item("RectTopLine")->SetActive(!hasSkill);

    // The layout is already set by now, so a positive id missing from the table gets the large box
    // with its skill texts untouched.
    const auto* skill = hasSkill ? Table<InningGameSkillTable>().GetLineByID(skillID) : nullptr;
    if (!skill) return;
    UtilExtension::SetSprite(Item("ImgPowerIcon")->GetComponent<Image>(), skill->Icon);
    Write(Item("TxtPowerName"), skill->Name);
    Write(Item("TxtPowerDesc"), skill->Desc);
    Write(Item("TxtPowerType"), Localize(skill->Type == 1 ? "Localization_37" : "Localization_38"));
}

}  // namespace dusk

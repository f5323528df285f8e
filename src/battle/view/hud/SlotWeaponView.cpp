/*
 * Draws an artifact's slot from a `WeaponData` it shares with the battle, and polls that object's
 * flags every frame to know when to redraw.
 */
#include "battle/view/hud/SlotWeaponView.h"

#include "engine/ui/Button.h"
#include "framework/widgets/Pictures.h"
#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

void SlotWeaponView::Bind(Binder& bind) {
    bind(m_Icon, "ImgIcon");
    bind(m_Usage, "usage");
    bind(mUsagePlate, "UsagePlate");
}

void SlotWeaponView::Awake() {
    ViewBehaviour::Awake();
    // The weapon is looked up at the click, so one set later is the one reported.
    GetComponent<Button>()->onClick += {this, [this] { onClick(*m_Weapon); }};
}

void SlotWeaponView::SetWeapon(std::shared_ptr<WeaponData> weapon) {
    m_Weapon = std::move(weapon);
    SetDirty();
}

void SlotWeaponView::FillView() {
    const ArtifactTable::Line* line = Table<ArtifactTable>().GetLineByID(m_Weapon->ID);
    if (!line) return;
    UtilExtension::SetSpriteItem(m_Icon, line->Image);
    // Just artifacts that fire on a full charge show a count: 2 of 5 reads "2/5", with the 2 in
    // its own size and colour.
    const bool charges = line->Trigger == WeaponTriggerEnum::AccumFull;
    m_Usage->SetActive(charges);
    mUsagePlate->SetActive(charges);
    m_Usage->SetText(
        fmt::format("<size=40><color=#4F7B1CFF>{}</color></size>/{}", m_Weapon->chargedTime, line->TParam2));
}

void SlotWeaponView::Update() {
    // Reading a flag also clears it, so each signal is handled once, and by one view alone.
    if (std::exchange(m_Weapon->TriggerAnimation, false)) {
        const Ref<Node> icon = m_Icon->GetNode();
        // A punch cut short would leave the icon at an odd scale, hence the reset to 1.
        KillTweens(icon);
        icon->SetScale(1);
        icon->PunchScale(Vec2(1), 1, 5, 0.2f);
        SetDirty();
    }
    if (std::exchange(m_Weapon->weaponCharged, false)) SetDirty();
}

void SlotWeaponFoldView::Awake() {
    ViewBehaviour::Awake();
    GetComponent<Button>()->onClick += {this, [this] { onClick(m_Number); }};
}

void SlotWeaponFoldView::SetNumber(int number) {
    m_Number = number;
    SetDirty();
}

}  // namespace dusk

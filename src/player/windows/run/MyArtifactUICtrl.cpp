/*
 * Lists the artifacts it is given as clones of one template, skipping hidden ones. Active stores
 * the data and OnStart builds the row from it, so Active must have run first. Each clone gets a
 * MyArtifactItem, which draws the face and handles its toggle and its touches.
 */
#include "player/windows/run/MyArtifactUICtrl.h"

#include "battle/view/faces/ArtifactTemplate.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Localize.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/NodeUtil.h"
#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

/// One face of the list. It glows while its toggle is on, and holding it explains its keywords.
class MyArtifactItem : public Component, public IPointerHandler {
public:
    // Call this once for each item, since each call creates a face and adds another toggle
    // handler.
    void Show(const WeaponData& weapon, bool glowing) {
        mArtifact = ArtifactTemplate::Create(GetNode()->Find("Root"));
        mArtifact->SetArtifactID(weapon.ID);
        if (const ArtifactTable::Line* line = Table<ArtifactTable>().GetLineByID(weapon.ID)) {
            // The description takes the weapon's current LeftTime and chargedTime. Without a table
            // line the face keeps the description it already has.
            mArtifact->ArtifactDesc = Localize(line->Desc, weapon.LeftTime, weapon.chargedTime);
        }
        SetActive(true);
        const auto toggle = GetComponent<Toggle>();
        // The handler is attached before the toggle is set, so that the first change can light the
        // face.
        toggle->onValueChanged += {this, [this](bool on) { mArtifact->Glow(on); }};
        toggle->SetIsOn(glowing);
    }

private:
    void OnPointerDown(const PointerEvent&) override { mArtifact->ShowBuffDesc(); }
    void OnPointerUp(const PointerEvent&) override { mArtifact->HideBuffDesc(); }

    Ref<ArtifactTemplate> mArtifact;
};

}  // namespace

MyArtifactUICtrl::MyArtifactUICtrl() : BaseUI(WindowDef::MyArtifactUI, PanelType::PanelPopUp) {}

void MyArtifactUICtrl::Bind(Binder& bind) {
    bind(mTrsfListParent, "TrsfListParent");
    bind(mOrigin, "Origin");
    bind(mScroll, "Scroll");
    bind.Click("BtnConfirm", {this, &MyArtifactUICtrl::Close});
    bind.Click("BtnClose", {this, &MyArtifactUICtrl::Close});
}

Routine MyArtifactUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mDisplayData = *ValidateUIData<Param>(data);
}

void MyArtifactUICtrl::OnStart() {
    BaseUI::OnStart();
    const auto& [weapons, showWeapon] = mDisplayData;
    const int count = static_cast<int>(weapons.size());
    for (int i = 0; i < count; ++i) {
        // The index still counts hidden entries, because showWeapon is a place in the full list.
        if (weapons[i].IsHide) continue;
        ComUtil::CloneTransform(mOrigin, mTrsfListParent)
            ->AddComponent<MyArtifactItem>()
            ->Show(weapons[i], showWeapon == i);
    }
    mScroll->SetNormalizedPosition(Vec2(0));
    // The place becomes a fraction of the row: place 2 of 5 gives 2 / 4 = 0.5. The check for more
    // than one entry prevents a division by zero.
    if (showWeapon && count > 1) mScroll->ScrollTo({static_cast<float>(*showWeapon) / (count - 1), 0}, 1);
}

}  // namespace dusk

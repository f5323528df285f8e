#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/windows/ViewBehaviour.h"
#include "player/state/WeaponData.h"

namespace dusk {

/// The slot of an artifact that acts in battle. It punches when the artifact fires, and counts its charge.
class SlotWeaponView : public ViewBehaviour {
public:
    void Awake() override;
    void Update() override;

    void SetWeapon(std::shared_ptr<WeaponData> weapon);

    Event<const WeaponData&> onClick;

private:
    void Bind(Binder& bind) override;
    void FillView() override;

    std::shared_ptr<WeaponData> m_Weapon;
    Ref<Image> m_Icon;
    Ref<Text> m_Usage;
    Ref<Node> mUsagePlate;
};

/// One slot for all the artifacts that do nothing in battle.
class SlotWeaponFoldView : public ViewBehaviour {
public:
    void Awake() override;

    void SetNumber(int number);

    Event<int> onClick;

private:
    void Bind(Binder& bind) override { bind(m_NumberText, "number"); }
    void FillView() override { m_NumberText->SetText(fmt::format("x{}", m_Number)); }

    int m_Number = 0;
    Ref<Text> m_NumberText;
};

}  // namespace dusk

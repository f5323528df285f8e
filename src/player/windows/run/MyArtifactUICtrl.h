#pragma once

#include "framework/windows/BaseUI.h"
#include "player/state/WeaponData.h"

namespace dusk {

class ScrollRect;

/// A row of artifact faces with their live descriptions.
class MyArtifactUICtrl : public BaseUI {
public:
    struct DisplayWeaponsData {
        std::vector<WeaponData> weapons;
        /// The place in `weapons` of the one to light and scroll to.
        std::optional<int> showWeapon;
    };
    using Param = DisplayWeaponsData;

    MyArtifactUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnStart() override;

    Ref<Node> mTrsfListParent, mOrigin;
    Ref<ScrollRect> mScroll;
    Param mDisplayData;
};

}  // namespace dusk

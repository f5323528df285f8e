#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Image;

/// Covers the screen while one effect plays, and then closes itself.
/// The parameter is an `EffectConfig`; without one, it shows the chapter's title.
class MapSwitchEffectUICtrl : public BaseUI {
public:
    struct EffectConfig {
        std::string effectName;
        /// In seconds; at 0 the window stays until it is closed.
        float duration = 0;
    };

    MapSwitchEffectUICtrl();

    /// Plays a row of the effect table. An unknown row is logged, and calls back at once.
    static void ShowEffect(int effectID, Delegate<> onClosed = {});

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void Hide() override;
    void OnEffectEnded();

    Ref<Image> mImgBlack;
    Ref<Node> mTrsfEffectRoot;
};

}  // namespace dusk

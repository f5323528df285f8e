#include "map/view/MapSwitchEffectUICtrl.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/core/Localize.h"
#include "framework/effects/UIEffectCtrl.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"
#include "tables/PresentationTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr char UI_EFFECT_LAYER_NAME[] = "UI";
constexpr float kTitleSeconds = 4;

MapSwitchEffectUICtrl::EffectConfig ChapterTitle() {
    return {fmt::format("{}_Effect_UI_MapName_0{}", UtilExtension::IsChinese() ? "Chinese" : "English",
                        GamePlayer::Instance().GameLevel()),
            kTitleSeconds};
}

}  // namespace

MapSwitchEffectUICtrl::MapSwitchEffectUICtrl() : BaseUI(WindowDef::MapSwitchEffectUI, PanelType::PanelTips) {
    mExitAnimation = TransitionType::Fade;
    // What the effect's moment opens, such as a tutorial, waits for it to end.
    mPassing = true;
}

void MapSwitchEffectUICtrl::ShowEffect(int effectID, Delegate<> onClosed) {
    const auto* line = Table<EffectTable>().GetLineByID(effectID);
    if (!line) {
        Log::Error("There is no effect {} to cover the screen with", effectID);
        onClosed();
        return;
    }
    OnClosed<MapSwitchEffectUICtrl> relay(&UIEffectCtrl::Instance(), [onClosed] { onClosed(); });
    ShowPage<MapSwitchEffectUICtrl>(EffectConfig{line->name, line->LifeTime}, std::move(relay));
}

void MapSwitchEffectUICtrl::Bind(Binder& bind) {
    bind(mImgBlack, "ImgBlack");
    bind(mTrsfEffectRoot, "EffectRoot");
}

Routine MapSwitchEffectUICtrl::Active(Any data) {
    const EffectConfig effect = data.Or(ChapterTitle());
    co_await BaseUI::Active(data);
    // The effect covers the whole screen; the bars come back when it hides.
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, false);
    // An effect that is still playing gives way, and takes its callback with it.
    mTrsfEffectRoot->DestroyChildren();
    UIEffectCtrl::Instance().PlayEffect(effect.effectName, mTrsfEffectRoot, effect.duration, UI_EFFECT_LAYER_NAME,
                                        {this, &MapSwitchEffectUICtrl::OnEffectEnded});
    LocalizeTexts(mTrsfEffectRoot);
}

void MapSwitchEffectUICtrl::OnEffectEnded() {
    if (IsShowing() && !IsClosing()) Finish(false);
}

void MapSwitchEffectUICtrl::Hide() {
    BaseUI::Hide();
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, true);
}

}  // namespace dusk

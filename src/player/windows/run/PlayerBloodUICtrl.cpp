/*
 * Keeps the health, SP and gold readouts in step with GamePlayer. Active first subscribes to the
 * player's values and then paints each of them once, after which the watchers repaint what
 * changes. Losing health or gold also shakes the camera. A message can hide the bar as a whole,
 * while the event interface registered at the end of Active switches just the info button.
 */
#include "player/windows/run/PlayerBloodUICtrl.h"

#include "battle/view/effects/ShakeCamera.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/MsgDef.h"
#include "framework/core/WindowDef.h"
#include "player/state/GamePlayer.h"
#include "player/windows/run/PlayerStateUICtrl.h"

namespace dusk {

PlayerBloodUICtrl::PlayerBloodUICtrl() : BaseUI(WindowDef::PlayerBloodUI, PanelType::PanelBlood) { mInStack = false; }

void PlayerBloodUICtrl::Bind(Binder& bind) {
    bind(mRoot, "Root");
    bind(mBtnPlayerInfo, "BtnPlayerInfo");
    bind(mTxtHp, "TxtHp");
    bind(mTxtSp, "TxtSp");
    bind(mTxtGold, "TxtGold");
    bind(mHpFill, "HpFill");
    bind.Click("BtnPlayerInfo", {this, &PlayerBloodUICtrl::OnBtnPlayerInfoClick});
}

void PlayerBloodUICtrl::OnBtnPlayerInfoClick() { ShowPage<PlayerStateUICtrl>(); }

void PlayerBloodUICtrl::OnUIInit() {
    BaseUI::OnUIInit();
    AttachListener(MsgDef::SHOW_PLAYER_INFO, {this, &PlayerBloodUICtrl::OnShowPlayerInfo});
}

Routine PlayerBloodUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    GamePlayer& player = GamePlayer::Instance();
    Watch(player.HP, {this, &PlayerBloodUICtrl::OnHpChange});
    Watch(player.MaxHP, {this, [this, &player](int maxHp) { ShowHp(player.HP, maxHp); }});
    Watch(player.SP, {this, [this](int sp) { mTxtSp->SetText(std::to_string(sp)); }});
    Watch(player.Gold, {this, &PlayerBloodUICtrl::OnGoldChange});
    ShowHp(player.HP, player.MaxHP);
    mTxtSp->SetText(player.SP.ToString());
    mTxtGold->SetText(player.Gold.ToString());
    ExecutePureEvents::RegisterEvent(this);
}

void PlayerBloodUICtrl::OnShowPlayerInfo(int, const Any& show, const Any&) {
    if (show.HasValue()) mRoot->SetActive(*ValidateUIData<bool>(show));
}

// The divisor is at least 1, so a maximum of 0 cannot divide by zero; 30 of 40 fills 0.75. The
// fill is animated only while the bar is active, else it gets a duration of 0.
void PlayerBloodUICtrl::ShowHp(int hp, int maxHp) {
    mTxtHp->SetText(fmt::format("{}/{}", hp, maxHp));
    const float share = static_cast<float>(hp) / static_cast<float>(std::max(maxHp, 1));
    mHpFill->FillTo(share, IsActiveAndEnabled() ? 0.3f : 0);
}

// Works from the argument, since the comparison can see a loss only while HP still holds the old
// value: 20 coming in over a stored 25 shakes.
void PlayerBloodUICtrl::OnHpChange(int hp) {
    const GamePlayer& player = GamePlayer::Instance();
    if (hp < player.HP.Value()) ShakeCamera::Instance().shake();
    ShowHp(hp, player.MaxHP);
}

void PlayerBloodUICtrl::OnGoldChange(int gold) {
    if (gold < GamePlayer::Instance().Gold.Value()) ShakeCamera::Instance().shake();
    mTxtGold->SetText(std::to_string(gold));
}

}  // namespace dusk

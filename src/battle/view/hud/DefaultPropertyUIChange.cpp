/*
 * Passes changes on to the battle window, which is looked up anew for each call, and drops them
 * when there is none. Block, buffers, the banner and the button go to the window directly; HP and
 * SP go through the handler it gives for the fighter. RefreshCardUI goes to the battle's card UI
 * and needs no window.
 */
#include "battle/view/hud/DefaultPropertyUIChange.h"

#include "battle/rules/CardUIManager.h"
#include "battle/rules/GameController.h"
#include "battle/view/hud/BattleUICtrl.h"
#include "battle/view/hud/BufferUIManager.h"
#include "battle/view/hud/PlayerUIChange.h"

namespace dusk {
namespace {

BattleUICtrl* Window() { return BaseUI::GetWindow<BattleUICtrl>(); }

// Null both without a window and before the window has set that fighter up, so callers need only
// one test.
IPlayerUIChange* BarsOf(const PlayerData& player) { return Window() ? Window()->PlayerUIHandler(player) : nullptr; }

// The buffer's own AttachedGO tells whether it has an icon yet. A buffer that goes from 2 to 3 to
// 0 stacks is first added, then pulsed, then removed.
void RefreshBuffer(BufferUIManager& bar, const std::shared_ptr<BufferData>& buffer) {
    const Ref<BufferShow> icon = buffer->AttachedGO ? buffer->AttachedGO->GetComponent<BufferShow>() : nullptr;
    if (!icon) {
        bar.AddBuffer(buffer);
    } else if (buffer->num != 0) {
        icon->RefreshBufferNumber();
    } else {
        // The link is cut as the icon goes to the cache, where another buffer may pick it up;
        // otherwise this buffer would later change a stranger's icon.
        buffer->AttachedGO = nullptr;
        bar.RemoveBuffer(icon);
    }
}

}  // namespace

// The value is shown as it is, so a clearing that leaves 3 block shows 3 and does not break the
// shield.
void DefaultPropertyUIChange::ClearPlayerBlock(int val) { SetPlayerBlock(val); }

void DefaultPropertyUIChange::ClearEnemyBlock(int val) { SetEnemyBlock(val); }

void DefaultPropertyUIChange::SetPlayerBlock(int val) {
    if (auto* window = Window()) window->RefreshMyBlock(val);
}

void DefaultPropertyUIChange::SetEnemyBlock(int val) {
    if (auto* window = Window()) window->RefreshEnemyBlock(val);
}

void DefaultPropertyUIChange::PlayerRefreshBuffer(const std::shared_ptr<BufferData>& buffer) {
    if (auto* window = Window()) RefreshBuffer(*window->MyBufferManager, buffer);
}

void DefaultPropertyUIChange::EnemyRefreshBuffer(const std::shared_ptr<BufferData>& buffer) {
    if (auto* window = Window()) RefreshBuffer(*window->EnemyBuffManager, buffer);
}

void DefaultPropertyUIChange::ShowFallen(bool isHero, bool fallen, float seconds) {
    auto* window = Window();
    if (!window) return;
    (isHero ? window->MyBufferManager : window->EnemyBuffManager)->ShowFallen(fallen, seconds);
}

void DefaultPropertyUIChange::UpdateNowHP(const PlayerData& source, int val) {
    if (auto* bars = BarsOf(source)) bars->UpdateHP(val);
}

void DefaultPropertyUIChange::UpdateMaxHP(const PlayerData& source, int val) {
    if (auto* bars = BarsOf(source)) bars->UpdateMaxHP(val);
}

void DefaultPropertyUIChange::UpdateNowSP(const PlayerData& source, int val) {
    if (auto* bars = BarsOf(source)) bars->UpdateSP(val);
}

void DefaultPropertyUIChange::UpdateMaxSP(const PlayerData& source, int val) {
    if (auto* bars = BarsOf(source)) bars->UpdateMaxSP(val);
}

void DefaultPropertyUIChange::EnableEndRoundBtn(const PlayerData& player) {
    if (auto* window = Window()) window->EnableEndRoundBtn(player);
}

void DefaultPropertyUIChange::ShowBoardInfo(const PlayerData& player, int roundIndex) {
    if (auto* window = Window()) window->ShowBoardInfo(player, roundIndex);
}

// A battle must be current: unlike the window, it is used without a check.
void DefaultPropertyUIChange::RefreshCardUI() { CurrentBattle()->CardUI().UpdateUI(); }

}  // namespace dusk

/*
 * Turns the calls of the battle rules into steps on the display queue. A fighter's motions are
 * routines handed to `Queue.AddCurrent`, while changes to the battle window are mostly short
 * closures handed to `PostCurrent`. Views and numbers are settled when the call is made, but the
 * closures look up the widgets only when they run. A step therefore shows the value it was posted
 * with, even if the rules have moved on since.
 */
#include "battle/view/StagePresenter.h"

#include "battle/view/BattleStage.h"
#include "battle/view/VisualManager.h"
#include "battle/view/effects/BattleTextController.h"
#include "battle/view/fighters/ICharacterAction.h"
#include "battle/view/hud/IPropertyUIChange.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

// Looked up anew on each call, so a strategy swapped on `VisualManager` serves from the next call
// on. The pointer is not checked and must be set.
ICharacterAction& Actions() { return *VisualManager::Instance().CharacterAction; }
IPropertyUIChange& Widgets() { return *VisualManager::Instance().PropertyUIChange; }

// Finds the view when a step is posted, not when it plays. It needs a current `BattleStage`, so it
// may be called only in the battle scene.
ICharacterAction::View ViewOf(const PlayerData& player) {
    return BattleStage::Current()->GetCharacterController(player.playerType);
}

/// Seconds in which a risen fighter's buffers come back.
constexpr float kRiseSeconds = 0.5f;

/// The buffers are the battle window's, which the fighter's own motion does not reach: they fade beside it.
Routine Fall(bool isHero, ICharacterAction::View view) {
    // The fade gets the view's own death time and is started before the wait. Placed after the
    // `co_await`, it would begin only when the death motion is over.
    Widgets().ShowFallen(isHero, true, view->DeathLastTime);
    co_await Actions().CharaDeath(view);
}

// The counterpart of `Fall`. Both take `isHero` and the view rather than the player, so the
// routine keeps no reference to `PlayerData` while it waits.
Routine Rise(bool isHero, ICharacterAction::View view) {
    Widgets().ShowFallen(isHero, false, kRiseSeconds);
    co_await Actions().CharaRevive(view);
}

Routine ChangePlayerBlockValCo(int val) {
    // The number changes at once; the pause after it only lengthens the step. The enemy's block is
    // posted as a closure with no such pause.
    Widgets().SetPlayerBlock(val);
    co_await Seconds(0.2f);
}

}  // namespace

void StagePresenter::PlayerAttack(PlayerData& chara, PlayerData& target, int cardID) {
    Queue.AddCurrent(Actions().CharaAttack(ViewOf(chara), ViewOf(target), cardID));
}

void StagePresenter::PlayerBeHit(PlayerData& chara, int cardID) {
    Queue.AddCurrent(Actions().CharaBeHit(ViewOf(chara), cardID));
}

void StagePresenter::CharacterUseSkill(PlayerData& player, int cardID) {
    Queue.AddCurrent(Actions().UseSkill(ViewOf(player), cardID));
}

void StagePresenter::PlayerDeatch(PlayerData& player) { Queue.AddCurrent(Fall(player.IsHero(), ViewOf(player))); }

void StagePresenter::Escape(PlayerData& player) { Queue.AddCurrent(Actions().CharacterEscape(ViewOf(player))); }

void StagePresenter::PlayerRevive(PlayerData& player) { Queue.AddCurrent(Rise(player.IsHero(), ViewOf(player))); }

void StagePresenter::CharacterBlockEffect(PlayerData& player) {
    Queue.AddCurrent(Actions().CharacterBlock(ViewOf(player)));
}

void StagePresenter::CharacterBlockHitEffect(PlayerData& player) {
    Queue.AddCurrent(Actions().CharacterBlockHit(ViewOf(player)));
}

void StagePresenter::CharacterHealEffect(PlayerData& player) {
    Queue.AddCurrent(Actions().CharacterHeal(ViewOf(player)));
}

void StagePresenter::CharaBuffer(PlayerData& player, int bufferID, int number) {
    const BuffInfoTable::Line* line = Table<BuffInfoTable>().GetLineByID(bufferID);
    // Only a gain is shown: a `number` of 0 or -2 ends here, and so does an ID that the table
    // lacks. A line whose type is neither 1 nor 2 also plays nothing.
    if (number <= 0 || !line) return;
    if (line->type == 1) Queue.AddCurrent(Actions().CharacterBuffer(ViewOf(player)));
    if (line->type == 2) Queue.AddCurrent(Actions().CharacterDeBuffer(ViewOf(player)));
}

void StagePresenter::ChangePlayerBlockVal(int val) { Queue.AddCurrent(ChangePlayerBlockValCo(val)); }

void StagePresenter::ChangeEnemyBlockVal(int val) {
    PostCurrent([val] { Widgets().SetEnemyBlock(val); });
}

void StagePresenter::AutoClearPlayerBlock(int val) {
    PostCurrent([val] { Widgets().ClearPlayerBlock(val); });
}

void StagePresenter::AutoClearEnemyBlock(int val) {
    PostCurrent([val] { Widgets().ClearEnemyBlock(val); });
}

void StagePresenter::PlayerRefreshBuffer(const BufferPtr& buffer) {
    // The closure keeps its own copy of the pointer, since the parameter is only a reference and
    // may be gone when the step runs.
    PostCurrent([buffer] { Widgets().PlayerRefreshBuffer(buffer); });
}

void StagePresenter::EnemyRefreshBuffer(const BufferPtr& buffer) {
    PostCurrent([buffer] { Widgets().EnemyRefreshBuffer(buffer); });
}

void StagePresenter::UpdatePlayerHP(PlayerData& source, int val) {
    // `val` is copied but `source` is held by reference, so the player must still exist when the
    // step runs. The same holds for the other closures here that capture a player.
    PostCurrent([&source, val] { Widgets().UpdateNowHP(source, val); });
}

void StagePresenter::UpdatePlayerMaxHP(PlayerData& source, int val) {
    PostCurrent([&source, val] { Widgets().UpdateMaxHP(source, val); });
}

void StagePresenter::UpdatePlayerSP(PlayerData& source, int val) {
    PostCurrent([&source, val] { Widgets().UpdateNowSP(source, val); });
}

void StagePresenter::UpdatePlayerMaxSP(PlayerData& source, int val) {
    PostCurrent([&source, val] { Widgets().UpdateMaxSP(source, val); });
}

void StagePresenter::ShowPlayerEndRoundBtn(PlayerData& player) {
    PostCurrent([&player] { Widgets().EnableEndRoundBtn(player); });
}

void StagePresenter::ShowBoardInfo(PlayerData& player, int roundIndex) {
    PostCurrent([&player, roundIndex] { Widgets().ShowBoardInfo(player, roundIndex); });
}

void StagePresenter::RefreshCardUI() {
    PostCurrent([] { Widgets().RefreshCardUI(); });
}

void StagePresenter::FlyText(PlayerData& player, const std::function<std::string()>& words, TextType type) {
    const BattlePosition side = player.IsHero() ? BattlePosition::Left : BattlePosition::Right;
    // `words` is called now and only its result is stored, so the text describes the battle as it
    // stood at posting, and whatever `words` refers to need not outlive this call.
    PostCurrent([message = words(), side, type] { BattleTextController::Show({message, side, type}); });
    WaitSeconds(0);
}

void StagePresenter::ShowBloodScreen(bool show) {
    // Unlike the views, the stage is looked up when the step runs.
    PostCurrent([show] { BattleStage::Current()->ShowBloodScreen(show); });
}

}  // namespace dusk

/*
 * Plays out battle events as routines: each starts a motion on the view, adds the card's effects
 * and sound, and then waits for as long as the queue should be held. The waits come from the
 * view's own timings or are fixed here. Card effects run as separate routines on the view, so
 * their length does not add to the wait.
 */
#include "battle/view/fighters/DefaultCharacterAction.h"

#include "battle/rules/CardUIManager.h"
#include "battle/rules/GameController.h"
#include "battle/view/BattleStage.h"
#include "battle/view/effects/ShakeCamera.h"
#include "framework/audio/SoundManager.h"

namespace dusk {
namespace {

/// Starts the card's effects of one kind on `shownOn`. They run beside the queue, and end with `host`.
template <class Setter>
void PlayCardEffects(int cardID, CharaControllerBase& host, const CharaControllerBase& shownOn) {
    for (const auto& setter : Util::GetCardEffect(cardID)) {
        // A card may carry effects for attacking, being hit and using a skill; the cast picks
        // those of the wanted kind. The sound plays once for each match.
        if (!dynamic_cast<const Setter*>(setter.get())) continue;
        SoundManager::Instance().PlayCardEffectSound(cardID);
        host.StartRoutine(setter->TriggerEffects(shownOn.GetNode()));
    }
}

// The view is taken by value, so the routine holds its own reference across the wait. With 0
// seconds the effect plays on while the queue hardly waits.
Routine ShowEffect(ICharacterAction::View chara, BattleVFXEnum type, float seconds = 0) {
    BattleStage::Current()->PlayVFX(type, chara->GetPostionByEffectAnchor(CardEffectsSetter::EffectAnchor::Mid));
    co_await Seconds(seconds);
}

}  // namespace

Routine DefaultCharacterAction::CharaAttack(View chara, View target, int cardID) {
    chara->Attack();
    // Without a target the motion and its wait still run, only the card's effects are left out.
    if (target) PlayCardEffects<AttackEffectSetter>(cardID, *chara, *target);
    co_await Seconds(chara->AttackLastTime);
}

Routine DefaultCharacterAction::CharaBeHit(View chara, int cardID) {
    chara->BeHit();
    PlayCardEffects<BeHitCardEffectsSetter>(cardID, *chara, *chara);
    ShakeCamera::Instance().shake();
    co_await Seconds(0.2f);
}

Routine DefaultCharacterAction::CharaDeath(View chara) {
    chara->Death(true);
    // A second longer than the motion: with the default `DeathLastTime` of 1 the queue is held for
    // 2 seconds.
    co_await Seconds(chara->DeathLastTime + 1);
}

Routine DefaultCharacterAction::UseSkill(View chara, int cardID) {
    chara->Curse();
    // Unlike in an attack, the effects start after the wait, once the motion has had its time.
    co_await Seconds(chara->BuffLastTime);
    PlayCardEffects<UseSkillCardEffectsSetter>(cardID, *chara, *chara);
}

Routine DefaultCharacterAction::CharaRevive(View chara) {
    chara->Death(false);
    CurrentBattle()->CardUI().UpdateUI();
    co_await NextFrame();
}

Routine DefaultCharacterAction::CharacterBlock(View chara) { return ShowEffect(chara, BattleVFXEnum::Block); }

Routine DefaultCharacterAction::CharacterBlockHit(View chara) { return ShowEffect(chara, BattleVFXEnum::BlockHit); }

Routine DefaultCharacterAction::CharacterHeal(View chara) { return ShowEffect(chara, BattleVFXEnum::Heal, 1); }

Routine DefaultCharacterAction::CharacterBuffer(View chara) { return ShowEffect(chara, BattleVFXEnum::Buffer); }

Routine DefaultCharacterAction::CharacterDeBuffer(View chara) { return ShowEffect(chara, BattleVFXEnum::DeBuffer); }

Routine DefaultCharacterAction::CharacterEscape(View chara) {
    // Two seconds pass before the motion starts and two more for it to play, 4 in all.
    co_await Seconds(2);
    chara->Escape();
    co_await Seconds(2);
}

}  // namespace dusk

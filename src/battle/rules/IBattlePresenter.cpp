/*
 * Builds the steps that run rules, so that cards and turn changes resolve in queue order. Fighters
 * and battle are held by reference and must outlive the queue.
 */
#include "battle/rules/IBattlePresenter.h"

#include "battle/rules/GameController.h"

namespace dusk {

void IBattlePresenter::PlayerCard(CardPtr card) {
    // Owner and target are read when the step runs, not when it is posted.
    PostRoot([card = std::move(card)] { card->Owner->Battle().UseCard(card, *card->Owner, *card->Target); });
}

void IBattlePresenter::StartRound(PlayerData& source) {
    PostRoot([&source] {
        source.Battle().UseCard(HandCardData::Make(HandCardData::StartRoundID), source, source.Opponent());
    });
}

void IBattlePresenter::EndRound(PlayerData& source) {
    PostRoot([&source] {
        source.Battle().UseCard(HandCardData::Make(HandCardData::EndRoundID), source, source.Opponent());
    });
}

void IBattlePresenter::EndBattle(GameController& battle, BattleResultEnum flag) {
    PostCurrent([&battle, flag] { battle.EndBattle(flag); });
}

}  // namespace dusk

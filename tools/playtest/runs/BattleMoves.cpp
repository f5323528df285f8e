/*
 * On the hero's turn, drags the card that ChooseCard picks upwards to play it, or ends the round
 * when it picks none.
 */
#include "playtest/Battle.h"
#include "playtest/policy/BattlePolicy.h"
#include "playtest/runs/Bot.h"

namespace dusk {

DUSK_BOT_MOVE(CardWorldUI) {
    if (!IsHeroTurn()) return false;
    const CardPtr card = ChooseCard(*CurrentBattle(), bot.IsGreedy(), bot.Choices());
    return card ? bot.TryDrag(card->AttachedGO, {0, 450}) : bot.TryTap("BtnEndOfRound");
}

DUSK_BOT_MOVE(BattleCardPileUI) { return bot.TryTap("BattleCardPileUI/BtnConfirm"); }

}  // namespace dusk

/*
 * Gets the bot past the windows around a battle, with one tap a move and a fallback where the
 * preferred button can't be tapped.
 */
#include "player/state/GamePlayer.h"
#include "playtest/Inspect.h"
#include "playtest/runs/Bot.h"

namespace dusk {

DUSK_BOT_MOVE(BattleDialogueUI) { return bot.TryTapAny("BattleDialogueUI/ImgDialogueBg"); }

DUSK_BOT_MOVE(BattleBuffUI) { return bot.TryTap("BattleBuffUI/BtnClose"); }

DUSK_BOT_MOVE(BattleOverUI) {
    if (!bot.IsGreedy() && bot.Chance(30) && bot.TryTap(bot.Chance(50) ? "BtnResurrection" : "BtnReChallenge"))
        return true;
    return bot.TryTap("BtnOnClick") || bot.TryTap("BtnLoseExit") || bot.TryTap("BtnExitGame");
}

DUSK_BOT_MOVE(BattleWinUI) {
    // The options are healing, gold and a gift, in that order.
    const GamePlayer& player = GamePlayer::Instance();
    // Below three quarters of full HP, compared without division: 59 of 80 gives 236 < 240, while
    // 60 of 80 is not hurt.
    const bool hurt = player.HP * 4 < player.MaxHP * 3;
    if (bot.IsGreedy() && bot.TryTap(hurt ? "BattleWinUI/Grid/item#1" : "BattleWinUI/Grid/item#3")) return true;
    return bot.TryTapAny("BattleWinUI/Grid/item");
}

}  // namespace dusk

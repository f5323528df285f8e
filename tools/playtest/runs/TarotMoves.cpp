#include "playtest/runs/Bot.h"

namespace dusk {

// At random the bot draws and watches videos for hourglasses here; otherwise it only leaves.
DUSK_BOT_MOVE(TarotEntranceUI) {
    if (!bot.IsGreedy() && bot.Chance(60))
        return bot.TryTap(bot.Chance(50) ? "TarotEntranceUI/BtnAddHourglass" : "TarotEntranceUI/BtnShowTarotDrawUI");
    return bot.TryTap("TarotEntranceUI/BtnBack");
}
DUSK_BOT_MOVE(TarotUI) { return bot.TryTap("TarotUI/BtnBack"); }
DUSK_BOT_MOVE(TarotDrawUI) {
    if (!bot.IsGreedy() && bot.Chance(50))
        return bot.TryTap(bot.Chance(50) ? "TarotDrawUI/BtnHourglassDraw" : "TarotDrawUI/BtnCrystalDraw");
    return bot.TryTap("TarotDrawUI/BtnClose");
}
DUSK_BOT_MOVE(TarotDetailUI) { return bot.TryTap("TarotDetailUI/BtnClose"); }
DUSK_BOT_MOVE(AwardTarotUI) { return bot.TryTap("AwardTarotUI/BtnConfirm"); }
DUSK_BOT_MOVE(TrainningSelectUI) { return bot.TryTap("TrainningSelectUI/BtnBack"); }

}  // namespace dusk

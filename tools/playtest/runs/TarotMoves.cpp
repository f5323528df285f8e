#include "playtest/runs/Bot.h"

namespace dusk {

// The bot only leaves these, when a stray tap has opened one.
DUSK_BOT_MOVE(TarotEntranceUI) { return bot.TryTap("TarotEntranceUI/BtnBack"); }
DUSK_BOT_MOVE(TarotUI) { return bot.TryTap("TarotUI/BtnBack"); }
DUSK_BOT_MOVE(TarotDrawUI) { return bot.TryTap("TarotDrawUI/BtnClose"); }
DUSK_BOT_MOVE(TarotDetailUI) { return bot.TryTap("TarotDetailUI/BtnClose"); }
DUSK_BOT_MOVE(AwardTarotUI) { return bot.TryTap("AwardTarotUI/BtnConfirm"); }
DUSK_BOT_MOVE(TrainningSelectUI) { return bot.TryTap("TrainningSelectUI/BtnBack"); }

}  // namespace dusk

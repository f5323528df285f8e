/*
 * Takes a run from its entry window to its settlement, each move answering one window or scene
 * with a tap.
 */
#include "playtest/runs/Bot.h"

namespace dusk {

DUSK_BOT_MOVE(IntoGameUI) { return bot.TryTap("BtnContinue") || bot.TryTap("BtnNewGame"); }

DUSK_BOT_MOVE(SelectOccupationUI) {
    // While the detail window is open this move yields, so that OccupationDetailUI confirms the
    // pick instead of another being tapped.
    if (IsWindowOpen("OccupationDetailUI")) return false;
    return bot.TryTap(std::array{"BtnFirst", "BtnSecond", "BtnThirty"}[bot.Pick(3)]);
}

DUSK_BOT_MOVE(OccupationDetailUI) { return bot.TryTap("OccupationDetailUI/BtnConfirm"); }
DUSK_BOT_MOVE(GameStartStoryUI) { return bot.TryTap("GameStartStoryUI/SpeedBtn"); }

DUSK_BOT_MOVE(GamePassUI) { return bot.TryTap(bot.Chance(50) ? "BtnBeg" : "BtnUseKey"); }
DUSK_BOT_MOVE(ThankfulnessUI) { return bot.TryTap("ThankfulnessUI/BtnConfirm"); }
DUSK_BOT_SCENE_MOVE(Settlement) { return bot.TryTap("BtnCompleteRecord"); }

}  // namespace dusk

#include "playtest/runs/Bot.h"

namespace dusk {

DUSK_BOT_MOVE(PlayerInfoUI) {
    if (bot.TryTap("BtnLevelUp")) return true;
    if (bot.IsGreedy() || !bot.Chance(2) || !CanTap("BtnCardPile")) return false;
    return bot.TryTap(std::array{"BtnCardPile", "BtnPlayerInfo", "PlayerInfoUI/BtnExit"}[bot.Pick(3)]);
}

DUSK_BOT_MOVE(MyCardPileUI) {
    if (!bot.IsGreedy() && bot.Chance(30) && bot.TryTap("MyCardPileUI/Artifact")) return true;
    return bot.TryTap("PlayerInfoUI/BtnBack");
}

DUSK_BOT_MOVE(MyArtifactUI) { return bot.TryTap("MyArtifactUI/BtnConfirm"); }
DUSK_BOT_MOVE(PlayerStateUI) { return bot.TryTap("PlayerStateUI/BtnClose"); }
DUSK_BOT_MOVE(UpgradeUI) { return bot.TryTap("UpgradeUI/BtnConfirm"); }
DUSK_BOT_MOVE(ExitUI) { return bot.TryTap("ExitUI/BtnClose"); }
// Only a stray tap on Give Up asks this: the bot plays on. (Runs have no back end, so the update gate never shows.)
DUSK_BOT_MOVE(CommonCheckUI) { return bot.TryTap("CommonCheckUI/BtnCancle"); }
DUSK_BOT_MOVE(GuideUI) { return bot.TryTap("GuideUI/BtnConfirm"); }

}  // namespace dusk

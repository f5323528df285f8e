#include "player/state/GamePlayer.h"
#include "playtest/runs/Bot.h"

namespace dusk {

DUSK_BOT_MOVE(MainUI) {
    if (bot.TryTap("MainUI/BtnBackground")) return true;
    // At random it also spends between runs, so that the ledger sees draws and videos across restarts.
    return (!bot.IsGreedy() && bot.Chance(20) && bot.TryTap("BtnCheckAbility")) || bot.TryTap("BtnStartAdventure");
}

// The bot has no business in these; it only leaves them when a stray tap has opened one.
DUSK_BOT_MOVE(SystemSettingUI) { return bot.TryTap("SystemSettingUI/BtnClose"); }
DUSK_BOT_MOVE(ChangenameUI) { return bot.TryTap("ChangenameUI/AbandonBtn_Award"); }
DUSK_BOT_MOVE(ManuallyChangeLanguageUI) { return bot.TryTap("ManuallyChangeLanguageUI/AbandonBtn_Award"); }
DUSK_BOT_MOVE(ContactTheOfficialUI) { return bot.TryTap("ContactTheOfficialUI/closeBtn"); }
DUSK_BOT_MOVE(CDKEYUI) { return bot.TryTap("CDKEYUI/BtnClose"); }
DUSK_BOT_MOVE(StoreNoticeUI) { return bot.TryTap("StoreNoticeUI/BtnOk"); }
DUSK_BOT_MOVE(HomePageGiftUI) { return bot.TryTap("HomePageGiftUI/BtnClose"); }
DUSK_BOT_MOVE(RechargeShopUI) {
    const GamePlayer& player = GamePlayer::Instance();
    const bool canWatch = player.AdFreeTime <= 0 && player.AdRemainTimes() > 0;
    if (!bot.IsGreedy() && canWatch && bot.Chance(60)) return bot.TryTap("RechargeShopUI/BtnAddHourglass");
    return bot.TryTap("RechargeShopUI/BtnClose");
}

}  // namespace dusk

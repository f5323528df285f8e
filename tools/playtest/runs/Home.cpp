#include "playtest/runs/Bot.h"

namespace dusk {

DUSK_BOT_MOVE(MainUI) { return bot.TryTap("MainUI/BtnBackground") || bot.TryTap("BtnStartAdventure"); }

// The bot has no business in these; it only leaves them when a stray tap has opened one.
DUSK_BOT_MOVE(SystemSettingUI) { return bot.TryTap("SystemSettingUI/BtnClose"); }
DUSK_BOT_MOVE(ChangenameUI) { return bot.TryTap("ChangenameUI/AbandonBtn_Award"); }
DUSK_BOT_MOVE(ManuallyChangeLanguageUI) { return bot.TryTap("ManuallyChangeLanguageUI/AbandonBtn_Award"); }
DUSK_BOT_MOVE(ContactTheOfficialUI) { return bot.TryTap("ContactTheOfficialUI/closeBtn"); }
DUSK_BOT_MOVE(CDKEYUI) { return bot.TryTap("CDKEYUI/BtnClose"); }
DUSK_BOT_MOVE(HomePageGiftUI) { return bot.TryTap("HomePageGiftUI/BtnClose"); }
DUSK_BOT_MOVE(RechargeShopUI) { return bot.TryTap("RechargeShopUI/BtnClose"); }

}  // namespace dusk

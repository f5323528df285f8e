#include "playtest/Home.h"

#include "engine/core/Services.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Localize.h"
#include "player/activities/Activities.h"
#include "player/activities/GameManager.h"
#include "player/state/GamePlayer.h"
#include "player/windows/services/AnnouncementUICtrl.h"
#include "player/windows/services/CommonCheckUICtrl.h"
#include "player/windows/services/LoadingUICtrl.h"
#include "player/windows/services/RechargeShopUICtrl.h"
#include "playtest/Tour.h"

namespace dusk {

DUSK_TOUR_STOP(Home) {
    tour.UntilWindow("MainUI");
    tour.Picture("Title", 2);
    EnterHome(tour);
    tour.Picture("MainUI");
    tour.Tap("BtnAward");
    tour.Visit("HomePageGiftUI");
    tour.Tap("BtnOpen");
    tour.Picture("TipsUI", 0.3f);
}

// A profile that cannot be read is kept aside, and the player is told where, once.
DUSK_TOUR_STOP(StoreNotice) {
    tour.UntilWindow("MainUI");
    Service<Preferences>().SetString(GamePlayer::GameDataKey, R"({"Crystal": 12)");
    tour.Start();
    tour.Visit("StoreNoticeUI");
    tour.Tap("StoreNoticeUI/BtnOk");
    tour.UntilClosed("StoreNoticeUI");
}

// A store whose folder is removed while the game runs is made again by the next save, and the home screen says so.
DUSK_TOUR_STOP(StoreMadeAgain) {
    tour.UntilWindow("MainUI");
    std::filesystem::remove_all(Service<Preferences>().File().parent_path());
    GamePlayer::Instance().SaveGameData();
    GameManager::Instance().ChangeActivity<LoginActivity>();
    tour.UntilWindow("StoreNoticeUI");
    tour.Picture("StoreNoticeUIMadeAgain");
    tour.Tap("StoreNoticeUI/BtnOk");
    tour.UntilClosed("StoreNoticeUI");
}

namespace {

/// The same, where the folder made again cannot be held for `trouble`: nothing more is saved there.
void ShowFolderLost(Tour& tour, std::errc trouble, const char* picture) {
    EnterHome(tour);
    std::filesystem::remove_all(Service<Preferences>().File().parent_path());
    tour.Machine().dataFolderTrouble = std::make_error_code(trouble);
    GamePlayer::Instance().SaveGameData();
    // The failed save's toast names the cause too.
    tour.Picture(std::string(picture) + "Toast", 0.3f);
    GameManager::Instance().ChangeActivity<LoginActivity>();
    tour.UntilWindow("StoreNoticeUI");
    tour.Picture(picture);
    tour.Tap("StoreNoticeUI/BtnOk");
    tour.UntilClosed("StoreNoticeUI");
    tour.Machine().dataFolderTrouble.clear();
}

}  // namespace

// Another game has made the folder again, and holds it.
DUSK_TOUR_STOP(StoreHeldElsewhere) {
    ShowFolderLost(tour, std::errc::operation_would_block, "StoreNoticeUIHeldElsewhere");
}

// A file stands where the folder should be.
DUSK_TOUR_STOP(StoreFolderLost) { ShowFolderLost(tour, std::errc::not_a_directory, "StoreNoticeUIFolderLost"); }

// A cause that the game has no words for is told in plain words, and the system's own go to the log.
DUSK_TOUR_STOP(StoreFolderLostUnknown) {
    ShowFolderLost(tour, std::errc::state_not_recoverable, "StoreNoticeUIFolderLostUnknown");
}

DUSK_TOUR_STOP(Settings) {
    EnterHome(tour);
    tour.Tap("BtnSetting");
    tour.Visit("SystemSettingUI");
    const std::array<std::array<const char*, 3>, 4> visits = {{
        {"Rename_Button", "ChangenameUI", "AbandonBtn_Award"},
        {"Language", "ManuallyChangeLanguageUI", "AbandonBtn_Award"},
        {"Contact_official", "ContactTheOfficialUI", "closeBtn"},
        {"CDKEY", "CDKEYUI", "CDKEYUI/BtnClose"},
    }};
    for (const auto& [opener, window, closer] : visits) {
        tour.Tap(opener);
        tour.Visit(window);
        tour.Tap(closer);
    }
}

DUSK_TOUR_STOP(HourglassShop) {
    EnterHome(tour);
    BaseUI::ShowPage<RechargeShopUICtrl>();
    tour.Visit("RechargeShopUI");
    tour.Tap("BtnAddHourglass");
    tour.Picture("StandInVideo", 1.5f);
    tour.Tap("AwardTarotUI/BtnConfirm");
    tour.UntilClosed("AwardTarotUI");
    // The video's cool-down answers with a toast, which stands between the title and the texts.
    tour.Tap("BtnAddHourglass");
    tour.Picture("RechargeShopToast", 0.3f);
}

// Only the back end opens these.
DUSK_TOUR_STOP(Services) {
    EnterHome(tour);
    const std::string link = "<link=\"https://example.org\"><color=#6FE0E8>example.org</color></link>";
    BaseUI::ShowPage<AnnouncementUICtrl>({
        {"1", "0", Localize("homePageGiftUI_title"), Localize("homePageGiftUI_desc") + "\n" + link, "2025-06-01", "",
         true},
        {"2", "1", Localize("contact_feedback_title"), Localize("contact_feedback_content"), "2025-05-20"},
    });
    tour.Visit("AnnouncementUI");
    tour.Tap("TrsfADItem");
    tour.Visit("AnnouncementDetailUI");
    tour.Tap("AnnouncementDetailUI/BtnClose");
    tour.Tap("AnnouncementUI/BtnClose");
    tour.UntilClosed("AnnouncementUI");

    BaseUI::ShowPage<LoadingUICtrl>(Localize("recharge_shop_ui_ad_free_cd"));
    tour.Visit("LoadingUI");
    BaseUI::ClosePage<LoadingUICtrl>();
    tour.UntilClosed("LoadingUI");

    BaseUI::ShowPage<CommonCheckUICtrl>(Localize("update_version_too_low"));
    tour.Visit("CommonCheckUI");
}

}  // namespace dusk

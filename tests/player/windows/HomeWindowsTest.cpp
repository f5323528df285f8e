/*
 * Drives the home screen as a player would, by taps, typed text and waits, then checks the visible
 * nodes, windows and player state. Start leaves the intro running, while the tests that begin with
 * Launch go straight to the buttons. Several tests launch again midway, so that what they check
 * next must come from saved data.
 */
#include "framework/audio/BGMMgr.h"
#include "framework/core/UIMsgMgr.h"
#include "player/activities/GameManager.h"
#include "support/driver/HomeTest.h"

namespace dusk {
namespace {

// Either voice may carry the music, so it counts as off only when neither is rising.
bool IsMusicOn() { return BGMMgr::Instance().MusicVoice(0).IsRising() || BGMMgr::Instance().MusicVoice(1).IsRising(); }

TEST_F(HomeTest, TheIntroPlaysAndATapSkipsIt) {
    Start();
    Tap("BtnBackground");
    EXPECT_TRUE(FindNode("EnglishLogo"));
    Wait(0.3f);
    EXPECT_FALSE(CanTap("BtnSetting"));

    TapAt({1720, 300});  // Where the settings will stand.
    EXPECT_TRUE(CanTap("BtnSetting"));
    EXPECT_FALSE(FindNode("EnglishLogo"));
    // Gives a window time to open, so the next check would catch a skipping tap that also pressed
    // the settings button beneath it.
    Wait(1);
    EXPECT_FALSE(IsWindowOpen("SystemSettingUI"));
    EXPECT_FALSE(FindNode("BtnCleanPlayerInfo"));
    EXPECT_TRUE(CanTap("BtnTrainRoom"));
}

TEST_F(HomeTest, AfterAMapTheHomeScreenIsAtRestAtOnce) {
    Launch();
    // Set before the change of activity, so the new home screen already finds it.
    Player().IsFirstGame = false;
    GameManager::Instance().ChangeActivity<LoginActivity>();
    Wait(2);
    EXPECT_FALSE(FindNode("EnglishLogo"));
    EXPECT_TRUE(CanTap("BtnStartAdventure"));
}

TEST_F(HomeTest, NameSoundAndLanguageEachSurviveARestart) {
    const auto reopenSettings = [this] {
        Launch();
        Tap("BtnSetting");
    };
    reopenSettings();
    Tap("Rename_Button");
    Tap("InputFieldname");
    Type("暮色<b>");
    Tap("OKBtn_Award");
    // The tag must appear as typed, not be taken as markup.
    UntilText("暮色<b>");

    reopenSettings();
    UntilText("暮色<b>");
    EXPECT_TRUE(IsMusicOn());
    Tap("Sound_on_off");
    EXPECT_FALSE(IsMusicOn());

    reopenSettings();
    UntilText("Sound > Off");
    EXPECT_FALSE(IsMusicOn());
    // Sound goes back on before the language changes, so the last restart must keep both choices.
    Tap("Sound_on_off");
    EXPECT_TRUE(IsMusicOn());
    Tap("Language");
    Tap("ToggleCN");
    Tap("closeBtn");
    UntilText("步入黄昏");
    EXPECT_TRUE(FindNode("ChineseLogo"));

    reopenSettings();
    UntilText("声音 > 开");
    UntilText("名字：");
    EXPECT_TRUE(FindNode("BtnStartAdventure/Chinese"));
}

// The line breaker once aborted the game on the regional indicators of a flag, at every opening of the settings.
TEST_F(HomeTest, ANameTheFontCannotDrawStillOpensTheSettings) {
    Launch();
    Tap("BtnSetting");
    Tap("Rename_Button");
    Tap("InputFieldname");
    Type("🇨🇳北🇺🇸");
    Tap("OKBtn_Award");
    UntilText("🇨🇳北🇺🇸");

    // Now the name comes from the save and is laid out as the settings open, without any typing.
    Launch();
    Tap("BtnSetting");
    UntilText("🇨🇳北🇺🇸");
    Tap("Rename_Button");
    UntilWindow("ChangenameUI");
}

TEST_F(HomeTest, TheRandomNameIsInThePlayersLanguage) {
    const auto takeRandomName = [this] {
        Tap("Rename_Button");
        Tap("RandomBut");
        Tap("OKBtn_Award");
    };
    Launch();
    Tap("BtnSetting");
    takeRandomName();
    EXPECT_EQ(Player().PlayerName(), "Daisy");

    Tap("Language");
    Tap("ToggleCN");
    Tap("closeBtn");
    UntilText("步入黄昏");
    // Starts from a closed settings window again, now in Chinese, so the same steps must give a
    // Chinese name.
    Launch();
    Tap("BtnSetting");
    takeRandomName();
    EXPECT_EQ(Player().PlayerName(), "小花花");
}

TEST_F(HomeTest, ACancelledNameIsNotAppliedByALaterOk) {
    Launch();
    Tap("BtnSetting");
    Tap("Rename_Button");
    Tap("RandomBut");
    // The random name was picked but never confirmed. Reopening and pressing OK must therefore
    // submit the current name, not the abandoned pick.
    Tap("AbandonBtn_Award");
    Tap("Rename_Button");
    Tap("OKBtn_Award");
    EXPECT_EQ(Player().PlayerName(), "Duskwalker");
}

TEST_F(HomeTest, AToastReplacesTheLastAndThenFliesAway) {
    Launch();
    ShowToast("first");
    ShowToast("second", 2);
    Wait(0.5f);
    EXPECT_FALSE(IsTextShown("first"));
    EXPECT_TRUE(IsTextShown("second"));
    // About 2.3 seconds in, the second toast has outlived its 2 but its node remains while it
    // leaves; a count of one also shows the first is gone. By 3.0 seconds none is left.
    Wait(1.8f);
    EXPECT_EQ(FindNodes("TipsItem").size(), 1);
    Wait(0.7f);
    EXPECT_FALSE(FindNode("TipsItem"));
}

}  // namespace
}  // namespace dusk

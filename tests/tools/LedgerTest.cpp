/*
 * Checks which saves make a Ledger report faults: lost progress, gains saved without what pays for
 * them, and an event point played again after its reward was kept. FaultsAfter audits once before
 * a change and once after it is saved, so the second audit has an earlier state to compare with.
 * Faults are read from the driver, and each case starts its own driver and ledger so that counts
 * do not add up across cases.
 */
#include <gtest/gtest.h>

#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "playtest/Events.h"
#include "playtest/Home.h"
#include "playtest/Map.h"
#include "playtest/runs/Ledger.h"

namespace dusk {
namespace {

/// The faults that the ledger finds when a run in Greece is saved after `change`.
std::size_t FaultsAfter(void (*change)(GamePlayer&)) {
    Driver driver;
    Ledger ledger;
    driver.Start();
    JumpToChapter(driver, 2, [] { GamePlayer::Instance().AddKilledMonster(1); });
    ledger.Audit();
    change(GamePlayer::Instance());
    GamePlayer::Instance().SaveGameData();
    ledger.Audit();
    return driver.Faults().size();
}

TEST(LedgerTest, FindsLostProgressAndWrongPay) {
    // The run was taken to chapter 2, so a saved level of 1 is a step back.
    EXPECT_EQ(FaultsAfter([](GamePlayer& player) { player.PlayerData().GameLevel = 1; }), 1u);
    EXPECT_EQ(FaultsAfter([](GamePlayer& player) { player.AddCrystal(100); }), 1u);
    const auto drop = [](GamePlayer& player) { player.CleanPlayerData(); };
    EXPECT_EQ(FaultsAfter(drop), 1u);
    // Each half alone is one fault, but 100 crystals and the cleared run in the same save account
    // for each other, so none is left.
    const auto settle = [](GamePlayer& player) {
        player.AddCrystal(100);
        player.CleanPlayerData();
    };
    EXPECT_EQ(FaultsAfter(settle), 0u);
}

TEST(LedgerTest, FindsProfileGainsSavedApartFromWhatPaysForThem) {
    const std::pair<const char*, void (*)(GamePlayer&)> cases[] = {
        {"hourglasses from nowhere", [](GamePlayer& player) { player.AddHourglass(5); }},
        {"a cool-down without its payout", [](GamePlayer& player) { player.GameData().AdFreeTime = 5; }},
        {"a tarot without its draw", [](GamePlayer& player) { player.tarotManager().AddIntoTarotCards({4001}); }},
        {"a draw without its tarot or price",
         [](GamePlayer& player) { player.SetTarotDrawTimes(player.TarotDrawTimes() + 1); }},
        {"a claimed gift without its awards", [](GamePlayer& player) { player.SetIsHomePageGift(0); }},
    };
    // The bound is a minimum because one change can upset several accounts, as a draw that lacks
    // both its tarot and its price.
    for (const auto& [what, change] : cases) EXPECT_GE(FaultsAfter(change), 1u) << what;
    EXPECT_EQ(FaultsAfter([](GamePlayer& player) { player.RecordAdFreeStartTime(4); }), 0u);
}

TEST(LedgerTest, FindsAPointPlayedAgainAfterASaveKeptWhatItGave) {
    Driver driver;
    Ledger ledger;
    driver.Start();
    JumpToChapter(driver, 1);
    EnterEvent(driver, EventEnum::Merchant, 3001);
    ledger.Audit();
    GamePlayer::Instance().AddProperty(static_cast<int>(AttrEnum::Power), 1);
    GamePlayer::Instance().SaveGameData();
    ledger.Audit();

    // Continuing the saved run leads back to merchant 3001, whose 1 Power is already kept, so
    // entering it again is the single fault.
    driver.Start();
    EnterHome(driver);
    ledger.Audit();
    driver.Tap("BtnStartAdventure");
    driver.Tap("BtnContinue");
    driver.UntilClosed("IntoGameUI");
    EnterEvent(driver, EventEnum::Merchant, 3001);
    ledger.Audit();
    EXPECT_EQ(driver.Faults().size(), 1u);
}

}  // namespace
}  // namespace dusk

/*
 * Changes currencies, HP and flags in the profile or the run, and mirrors the values that windows
 * follow. A setter writes the record first, and its `Update` method then pushes that value to the
 * observable. Nothing here saves.
 */
#include "player/state/GamePlayer.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/core/Localize.h"
#include "player/state/TarotManager.h"

#include <algorithm>

namespace dusk {
namespace {

/// The sum, kept from going below 0 or wrapping around.
int AddToPurse(int held, int amount) {
    // Summed in 64 bits so that the limits apply before anything can overflow: 5 and -8 give 0,
    // and the largest int plus 1 stays the largest int.
    return static_cast<int>(std::clamp<int64_t>(int64_t{held} + amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

GamePlayer::GamePlayer() : mTarotManager(std::make_unique<TarotManager>(*this)) {}

// Defined here because `TarotManager` is incomplete in the header, and `unique_ptr` needs the
// whole type to delete it.
GamePlayer::~GamePlayer() = default;

void GamePlayer::AddGold(int gold) { SetGold(AddToPurse(PlayerData().Gold, gold)); }

void GamePlayer::SetGold(int gold) {
    PlayerData().Gold = gold;
    UpdateGold();
}

void GamePlayer::UpdateGold() { Gold.Set(PlayerData().Gold); }

void GamePlayer::AddCrystal(int crystal) {
    GameData().Crystal = AddToPurse(GameData().Crystal, crystal);
    UpdateCrystal();
}

void GamePlayer::UpdateCrystal() { Crystal.Set(GameData().Crystal); }

void GamePlayer::AddHourglass(int hourglass) {
    GameData().Hourglass = AddToPurse(GameData().Hourglass, hourglass);
    UpdateHourglass();
}

void GamePlayer::UpdateHourglass() { Hourglass.Set(GameData().Hourglass); }

void GamePlayer::SetHP(int hp) {
    PlayerData().CurHp = hp;
    UpdateHP();
}

void GamePlayer::UpdateHP() { HP.Set(PlayerData().CurHp); }

// Cannot kill: 10 HP and -30 give 1. `SetHP` stores its value unchecked.
void GamePlayer::AddHP(int hp) { SetHP(std::clamp(AddToPurse(PlayerData().CurHp, hp), 1, GetMaxHP())); }

// At least 1, since `AddHP` clamps between 1 and this, and `std::clamp` needs ordered bounds.
int GamePlayer::GetMaxHP() const { return std::max(1, Total(PlayerData().TotalHP, AttrEnum::MaxHP)); }

void GamePlayer::UpdateMaxHP() {
    // The maximum last pushed, so it must be read before `Set`. From 50 to 60, 30 HP become 40.
    // From 60 to 50, 55 HP become 45, but 30 HP stay.
    const int before = MaxHP;
    const int after = GetMaxHP();
    MaxHP.Set(after);
    if (after > before || (after < before && PlayerData().CurHp >= after)) AddHP(after - before);
}

int GamePlayer::GetMaxSP() const { return Total(PlayerData().Sp, AttrEnum::MaxSP); }

void GamePlayer::UpdateSP() { SP.Set(GetMaxSP()); }

void GamePlayer::RefreshDispatch() {
    UpdateHP();
    UpdateMaxHP();
    UpdateSP();
    UpdateGold();
    UpdateCardPile();
}

std::string GamePlayer::PlayerName() const { return GameData().Name ? *GameData().Name : Localize("Localization_14"); }

std::string GamePlayer::LocaLanguage() const {
    return mGameData && mGameData->Language ? *mGameData->Language : IsChinese();
}

std::string GamePlayer::IsChinese() { return IsChineseLanguage() ? "Chinese" : "English"; }

// The prefix test also takes longer names, such as "ChineseSimplified".
bool GamePlayer::IsChineseLanguage() { return Platform::Current().SystemLanguage().starts_with("Chinese"); }

void GamePlayer::SetIsHomePageGift(int unclaimed) {
    if (mGameData) mGameData->IsHomePageGift = unclaimed;
}

void GamePlayer::SetIsIntoHomePageGift(int opened) {
    if (mGameData) mGameData->IsIntoHomePageGift = opened;
}

void GamePlayer::SetBestProgress(int progress) {
    if (mGameData) mGameData->BestProgress = std::max(mGameData->BestProgress, progress);
}

int GamePlayer::HighTarotCount() const { return mTarotManager->HightTarotCount(); }

int GamePlayer::LowerTarotCount() const {
    constexpr int MajorArcana = 22;  // All are unlocked before the first is upgraded.
    return HighTarotCount() > 0 ? MajorArcana : mTarotManager->LowTarotCount();
}

bool GamePlayer::IsShowSelectOccupation() {
    // A reference, so the decrement lands in the profile. With 2 awards left, two calls answer
    // true and the third answers the stored flag.
    int& awardsLeft = GameData().NewSoulAwardNum;
    Log::Debug("新人灵魂奖励次数：{}", awardsLeft);
    if (awardsLeft <= 0) return GameData().IsShowSelectOccupation;
    --awardsLeft;
    return true;
}

}  // namespace dusk

/*
 * Sets up a battle, drives it frame by frame and keeps its turn order and result. Each round lists
 * the fighters by speed; the front one acts until it is removed, and an empty list means the round
 * has no one left to act. The round number and game state live in the `BattleSettings` singleton,
 * not in the controller. That state goes from None to GameRunning to GameOver, and only a revive
 * leads back.
 */
#include "battle/rules/GameController.h"

#include "battle/rules/AIInput.h"
#include "battle/rules/BattleSettings.h"
#include "framework/core/Random.h"
#include "framework/core/ServiceContainer.h"
#include "tables/ConstantTable.h"
#include "tables/TableData.h"

namespace dusk {

using GameState = BattleSettings::GameStateEnum;

Ref<GameController> CurrentBattle() { return ServiceContainer::Instance().GameControllerAdapter(); }

GameController::GameController(BattleSetup setup, IBattleStage& stage)
    : mStage(stage),
      mPlayers{std::make_shared<PlayerData>(*this, PlayerData::PlayerType::Teammate, std::move(setup.hero)),
               std::make_shared<PlayerData>(*this, PlayerData::PlayerType::Enemy, std::move(setup.monster.value()))} {
    ServiceContainer::Instance().SetGameController(this);
    ServiceContainer::Instance().SetCardController(&mRules);
    // The singleton outlasts a battle, and a GameOver left in it would make `StartBattle` do
    // nothing.
    BattleSettings::Instance().currentRound = 0;
    BattleSettings::Instance().GameState = GameState::None;

    const auto* line = Table<MonsterTable>().GetLine(MonsterID());
    Monster().input = std::make_unique<AIInput>(Monster(), line ? line->ListID : 0);
    mQueue = stage.MakeQueue();
    AddBattleStates(mFsm, *this);
    UpdateCardPile(std::move(setup.deck));
}

GameController::~GameController() = default;

void GameController::UpdateCardPile(std::vector<int> deck) {
    while (!deck.empty()) {
        // Taking a random remaining card each time is the shuffle. The loop test keeps `size() -
        // 1` from wrapping on an empty deck.
        const auto drawn = deck.begin() + Util::RandomRange(0, deck.size() - 1);
        Hero().AddCard(HandCardData::Make(*drawn), CardCountry::Unused);
        deck.erase(drawn);
    }
}

void GameController::Update(float delta) {
    // Ticked first, so that the states see in the same frame that the queue has run empty.
    mQueue->Tick();
    mFsm.Step(delta);
    for (const PlayerPtr& player : mPlayers) player->Update(delta);
}

void GameController::StartRound() {
    const int round = ++BattleSettings::Instance().currentRound;
    mPlayerPriority = {&Hero(), &Monster()};
    for (PlayerData* player : mPlayerPriority) player->input->StartRound();
    // Speeds are compared after both inputs have started the round. A tie leaves the hero first: 5
    // against 5 keeps the order, 5 against 6 reverses it.
    if (Hero().PlaySpeed() < Monster().PlaySpeed()) std::ranges::reverse(mPlayerPriority);
    mStage.StartRound(round);
}

void GameController::RemoveRunningPlayer(const PlayerData& player) {
    if (GetCurRoundPlayer() != &player) return Log::Error("cant' remove a not running player!!");
    mPlayerPriority.erase(mPlayerPriority.begin());
}

void GameController::playerControllEnd() {
    // Only lowers the flag; the fighter stays at the front until `RemoveRunningPlayer` takes it
    // off.
    if (PlayerData* acting = GetCurRoundPlayer()) acting->RuntimeProperty.playerControl = false;
}

bool GameController::IsRunning() const { return BattleSettings::Instance().GameState == GameState::GameRunning; }

bool GameController::IsOver() const { return BattleSettings::Instance().GameState == GameState::GameOver; }

void GameController::StartBattle() {
    // An end that came before the windows opened must stand.
    if (!IsOver()) BattleSettings::Instance().GameState = GameState::GameRunning;
}

void GameController::EndBattle(BattleResultEnum win) {
    if (IsOver()) return;
    BattleSettings::Instance().GameState = GameState::GameOver;
    mWinFlag = win;
}

void GameController::BattleOverRevive() {
    PlayerData& hero = Hero();
    const float share = static_cast<float>(Table<ConstantTable>().GetParam(ConstantTable::ReviveHP)) / 10000;
    hero.RuntimeProperty.IsAlive = true;
    hero.RuntimeProperty.HasFallen = false;
    // Rounded down but at least 1: a share of 5000 with 75 max HP gives 37.
    hero.SetNowHp(std::max(1, static_cast<int>(share * static_cast<float>(hero.MaxHp()))));
    mQueue->PlayerRevive(hero);
    mQueue->UpdatePlayerHP(hero, hero.NowHp());
    mQueue->CharacterHealEffect(hero);

    mFsm.PerformTransition(Transition::NextRound);
    // Set directly, because `StartBattle` refuses once the battle is over. From here `EndBattle`
    // counts again and can replace the old result.
    BattleSettings::Instance().GameState = GameState::GameRunning;
    mStage.ShowGrey(false);
    if (GetCurRoundPlayer() == &Monster()) playerControllEnd();

    // The monster may have gone with the hero or after, and that end was dropped.
    const DefaultRuntimeProperty& monster = Monster().RuntimeProperty;
    if (!monster.IsAlive && !monster.HasFallen) mQueue->PlayerDeatch(Monster());
    if (!monster.IsAlive || monster.HasFled) mQueue->EndBattle(*this, BattleUtil::GetBattleResult(Monster()));
}

}  // namespace dusk

/*
 * Feeds the result of each battle into the counters on GamePlayer, and later compares those
 * counters with the explore rows of the score table. GetSettlementResult collects the earned rows
 * in mDictScore, which ParseSettlement and IsEarned read while it is being filled, so the order of
 * the walk affects the result.
 */
#include "progression/model/GameSettlementController.h"

#include "battle/rules/BattleSettings.h"
#include "battle/rules/GameController.h"
#include "engine/core/Log.h"
#include "map/model/MapController.h"
#include "player/state/GamePlayer.h"

namespace dusk {

void GameSettlementController::CalcBattleData(bool isBattleWin) {
    const BoardManager& board = CurrentBattle()->Board();
    BattleRecord battle{isBattleWin, board.GetHighestDamage(), board.IsNoInjury(true)};
    if (const auto* event = BattleSettings::Instance().monsterEventInfo) battle.monsterType = event->MonsterType;
    RecordBattle(battle);
}

void GameSettlementController::RecordBattle(const BattleRecord& battle) {
    GamePlayer& player = GamePlayer::Instance();
    // Damage and injury-free bosses count for lost battles too; everything below the return needs
    // a win.
    player.AddHighestDamage(battle.highestDamage);
    player.AddNoInjuryBossCount(battle.noInjuryBoss ? 1 : 0);
    if (!battle.won) return;

    const MapPointPtr point = MapController::Instance().GetUsingPointData();
    const auto* relation = point ? point->GetMapRelationInfo() : nullptr;
    if (relation && relation->TransferID > 0) player.AddTrialDuplicateCount(1);

    // Type 1 is an enemy and 2 an elite; any other value counts as a boss, and no value counts as
    // nothing.
    if (battle.monsterType == 1)
        player.AddEnemyCount(1);
    else if (battle.monsterType == 2)
        player.AddEliteCount(1);
    else if (battle.monsterType)
        player.AddBossCount(1);
}

Lines<GameSettlementController::Line> GameSettlementController::GetSettlementResult(int dataCount) {
    mDictScore.clear();
    const Lines<Line>& rows = Table<GameSettlementScoreTable>().GetLinesByType(Explore);
    // Walking backwards, the last earned row of a kind wins, which is its best if thresholds rise
    // down the table. With rows for 100, 200 and 300 damage and 250 dealt, 300 fails, 200 is taken
    // and 100 is skipped.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) ParseSettlement(**row);

    Lines<Line> result = mDictScore;
    std::stable_sort(result.begin(), result.end(), [](const Line* a, const Line* b) { return a->Param2 > b->Param2; });
    // A negative dataCount gives an empty result.
    if (std::ssize(result) > dataCount) result.resize(std::max(dataCount, 0));
    return result;
}

void GameSettlementController::ParseSettlement(const Line& info) {
    const bool hasKind = std::ranges::any_of(mDictScore, [&](const Line* row) { return row->Param1 == info.Param1; });
    if (!hasKind && IsEarned(info)) mDictScore.push_back(&info);
}

bool GameSettlementController::IsEarned(const Line& info) const {
    const GamePlayer& player = GamePlayer::Instance();
    switch (static_cast<SettlementType>(info.Param1)) {
        // A fallback for a run that has earned nothing so far in the walk, so its row has to come
        // before the others in the table.
        case SettlementType::None: return mDictScore.empty();
        case SettlementType::CardCollector:
            return std::ssize(player.GetCardPile(CardPileFilter::UpgradableNotTarot)) >= info.Param2;
        case SettlementType::ArtifaceCollector: return std::ssize(player.GetArtifactPlies(true)) >= info.Param2;
        case SettlementType::GoldCollector: return player.Gold.Value() >= info.Param2;
        case SettlementType::HighestDamage: return player.HighestDamage() >= info.Param2;
        case SettlementType::Explorer: return player.TrialDuplicateCount() >= info.Param2;
        case SettlementType::NoInjuryBoss: return player.NoInjuryBossCount() >= info.Param2;
    }
    Log::Error("还有参数没有配置");
    return false;
}

}  // namespace dusk

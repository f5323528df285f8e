#pragma once

#include "engine/platform/HeadlessPlatform.h"
#include "player/state/GamePlayer.h"
#include "player/state/PlayerContext.h"
#include "support/engine/EngineTest.h"
#include "support/tables/TestTables.h"

#include <functional>

namespace dusk {

/// A machine that outlives the services of the test that runs on it.
struct TestMachine {
    HeadlessPlatform mPlatform;
};

/// A player on a simulated machine, with a few small tables. Nothing is loaded until the test asks.
class PlayerTest : public TestMachine, public EngineTest {
protected:
    static constexpr int kOccupation = 1000001;

    PlayerTest() { Launch(); }

    static GamePlayer& Player() { return GamePlayer::Instance(); }

    /// Quits and starts again on the same machine, and loads what the home screen loads. `loadTables` is run before,
    /// since a run is read against the tables of its map.
    void Restart(const std::function<void()>& loadTables = {}) {
        Services::Shutdown();
        Launch();
        if (loadTables) loadTables();
        Player().LoadGameData();
        Player().LoadPlayerData();
        Player().LoadTarotData();
    }

    static void StartRun() {
        Player().LoadGameData();
        Player().InitPlayerData(kOccupation);
        Player().SaveGameData();
    }

private:
    void Launch() {
        Platform::Use(mPlatform);
        InstallPlayerContext();
        SetTable("ConstantTable", R"([{"ID": 4, "Param": 3}, {"ID": 5, "Param": 2}, {"ID": 8, "Param": 1},
            {"ID": 11, "Param": 2}, {"ID": 13, "Param": 5}, {"ID": 16, "Param": 600}])");
        SetTable("PropertyTable", R"([{"AttrID": 1000001, "HP": 100, "SP": 3, "gold": 50, "Power": 1, "attack": 4},
            {"AttrID": 2, "HP": 110, "SP": 3}, {"AttrID": 3, "HP": 130, "SP": 3}])");
        SetTable("CardInfoTable",
                 R"([{"id": 10, "upgradeId": 11}, {"id": 11}, {"id": 12, "upgradeId": 11, "cardType1": 4},
            {"id": 13, "upgradeId": 11, "TipsType": 4}])");
        SetTable("CardClassifyTable",
                 R"([{"ID": 1000001, "CardID": 10}, {"ID": 1000001, "CardID": 11}, {"ID": 1000001, "CardID": 10}])");
        SetTable("LevelToExpTable", R"([{"Exp": 10}, {"Exp": 30}])");
        SetTable("ArtifactTable", R"([{"ID": 1, "prop1": 101, "propval1": 20},
            {"ID": 2, "prop1": 301, "propval1": 3, "UnlockType": 2, "UnlockParam": 21, "TriggerTime": 2, "TriggerType": 2, "TriggerNumber": 1},
            {"ID": 3, "IsHide": 1, "Trigger": 2, "TParam1": 6, "TParam2": 2, "ToSelf": 7}])");
        SetTable("TarotGrowthTable", R"([
            {"ID": 1, "Type": 1, "GainProbability": 5, "CardID1": 101, "CardUpID1": 201, "DrawProbability1": 5},
            {"ID": 2, "Type": 1, "GainProbability": 5, "CardID1": 102, "CardUpID1": 202, "DrawProbability1": 5},
            {"ID": 3, "Type": 2, "CardID1": 103, "DrawProbability1": 1}])");
        SetTable("TarotCollectRewardTable",
                 R"([{"ID": 1, "NeedLv": 1, "LvNeedCount": 2, "AttrReplace": 2, "GainArtifact1": 1},
            {"ID": 2, "NeedLv": 2, "LvNeedCount": 1, "AttrReplace": 3, "GainArtifact1": 3}])");
    }
};

}  // namespace dusk

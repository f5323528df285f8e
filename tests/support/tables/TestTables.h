#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/IRunContext.h"

namespace dusk {

/// Loads every table from content/tables as the packer would join it. Needs no packages.
void LoadShippedTables();

/// Replaces a table with the given rows, which may leave out the keys in the table's _defaults.json:
///     SetTable("CardInfoTable", R"([{"id": 10, "time1": 1, "functionID1": 10}])");
void SetTable(std::string_view name, std::string_view rows);

/// The rows with the table's defaults filled in.
std::string WithTableDefaults(std::string_view name, std::string_view rows);

/// A run for tests that have no player.
struct TestRun : IRunContext {
    static TestRun& Install();

    int GameLevel() const override { return level; }
    int GameDay() const override { return day; }
    int GameTotalDay() const override { return totalDays; }
    std::string GameStartTime() const override { return startTime; }
    int DuplicateRandomIndex() const override { return dungeonIndex; }
    int OccuIndex() const override { return occupation; }
    std::vector<int> OwnedArtifacts() const override { return artifacts; }
    int GetDuplicateStartPointID() const override { return dungeonStart; }
    void SetRandomSeed(int salt) override;

    int level = 1;
    int day = 0;
    int totalDays = 4;
    std::string startTime = "abc";
    int dungeonIndex = 0;
    int occupation = 1;
    std::vector<int> artifacts;
    int dungeonStart = 0;
};

}  // namespace dusk

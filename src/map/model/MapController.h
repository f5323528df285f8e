#pragma once

#include "battle/rules/BattleResultEnum.h"
#include "framework/core/MonoSingleton.h"
#include "map/model/IMapCameraAdapter.h"
#include "map/model/IMapSceneMgr.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace dusk {

class Camera;

/// The manager of the adventure map. It deals the level's events, takes the taps on points and dungeon exits, opens
/// what plays them, and moves the run on when that closes. The player's place itself is kept in `GamePlayer`'s run.
class MapController : public MonoSingleton<MapController> {
public:
    using PointTable = std::map<int, MapPointPtr>;
    /// A dungeon is laid out by its start point and by the seed that it was entered with, and a set built for one
    /// seed must not be read with another's layout.
    struct DungeonKey {
        int startPointID = 0;
        int randomIndex = 0;
        auto operator<=>(const DungeonKey&) const = default;
    };
    using DungeonTable = std::map<DungeonKey, PointTable>;

    // Set by each chapter scene as it is made.
    Ref<IMapSceneMgr> mapSceneMgr;
    Ref<IMapCameraAdapter> mapCameraAdapter;
    /// While empty, the adapters use the camera tagged "MapCamera".
    Ref<Camera> mapCamera;

    // ---- Carried across a battle

    BattleResultEnum IsBattleWin = BattleResultEnum::None;
    /// Makes the next build of the scene hold back the points ahead; that build clears it.
    bool IsBattleExit = false;
    /// The last monster that was set.
    int LastMonseterID = 0;
    /// The monster of the battle about to start.
    int CurMonsterID() const { return curMonseterID; }
    void SetCurMonsterID(int monsterID);
    /// Whether a battle won now ends the game.
    bool IsLastLevel() const;

    // ---- The player's place

    /// The current point is the last one whose play has finished.
    int GetCurPointID() const;
    MapPointPtr GetCurPointData() const;
    void RefreshCurPointID(int pointID);
    /// The point in use is the one last tapped, or the one that a dungeon's exit led to.
    int GetUsingPointID() const;
    int GetPreMapPointID() const { return GetUsingPointID(); }
    MapPointPtr GetUsingPointData() const;
    void RefreshUsingPointID(int prePointID);
    /// Makes the point in use the current one.
    void SaveChallengedPoint();
    /// The main point that the player has come to.
    int GetChallengeLevel() const;
    /// Where the end of a branch carries the player; 0 for nowhere.
    int TranslateID() const;
    void SetTranslateID(int pointID);
    std::vector<int>& GetBranchChallengedPointList();
    void AddIntoChallengedBranchPoint(float belongPointID);

    // ---- The level (the deal is in MapControllerDeal.cpp)

    /// Builds the level and has the scene show it.
    void StartPrepare();
    /// Sends the player back to the start of the level, and builds it again.
    void ResetMapData();
    /// Forgets all that was built. The run is left alone.
    void ResetCacheData();
    /// These log a miss and give null.
    MapPointPtr GetPointDataByID(int pointID, MapType mapType, int startPointID) const;
    MapPointPtr GetMapPointDataByPointID(int pointID) const;

    const PointTable& GetMapPointDataDict() const { return mDictMapPointData; }
    const DungeonTable& GetDuplicatePointDataDict() const { return mDictDuplicatePointData; }
    const std::deque<int>& GetMapEventIDList() const { return mListMapEventID; }
    void RefreshMapPointDataDict(PointTable points) { mDictMapPointData = std::move(points); }
    void RefreshDuplicatePointDataDict(DungeonTable dungeons) { mDictDuplicatePointData = std::move(dungeons); }
    void RefreshMapEventIDList(std::deque<int> eventIDs) { mListMapEventID = std::move(eventIDs); }

    // ---- Dungeons

    /// The inner point last tapped, which takes no second tap.
    int DuplicatePointID = 0;
    /// 0 outside a dungeon.
    int GetDuplicateStartPointID() const;
    /// Enters the dungeon at a world point, and builds its points unless they are built.
    void PrepareDuplicateStartPoint(MapPointPtr mapPointData);
    /// A dungeon's points by slot, as laid out with the run's dungeon seed; logs a miss and gives null.
    const PointTable* GetDuplicatePointData(int startPointID) const;
    /// The event that the layout puts into the dungeon being crossed.
    std::optional<DuplicateEventTable::Line> GetMapRelationDuplicateStartPointData() const;
    /// The events of that dungeon's inner points, in layout order. Reseeds the random source.
    std::vector<DuplicateEventTable::Line> DrawDuplicateEvents(int count) const;
    /// The slots played so far, in order.
    std::vector<int>& GetChallengedDuplicatePoint();
    std::vector<int>& GetDuplicateChallengedPointList() { return GetChallengedDuplicatePoint(); }
    void AddIntoChallengedDuplicatePoint(int pointID);

    // ---- The camera

    void StartAdapterScreen(Vec2 position);
    void AdapterMapCameraPosition(Vec2 position, const Any& param = {}, Delegate<> tweenCallback = {});
    /// The middle of a point and those it leads to.
    Vec2 GetScreenFocusPosition(int clickPointID) const;
    /// The middle of two points; zero when they lie on one another.
    Vec2 GetScreenFocusPosition(int clickPointID, int nextPoint) const;
    /// Moves the camera between two points. Where they are one, it stays and calls back at once.
    void FocusBetween(int pointID, int nextPoint, Delegate<> tweenCallback = {});

private:
    void Init() override;
    void UnInit() override;

    void RandomEventNumData();
    void PrepareMapRelationPoint();
    const MapEventNumTable::Line* TakeEventFor(const MapRelationLine& line);
    void PrepareDuplicateRelationPoint(const MapPointData& start, const MapRelationLine& line);
    void AddIntoDuplicatePoint(const MapRelationLine& start, int slot, MapPointPtr point);
    DungeonKey KeyOfDungeon(int startPointID) const;

    void OnMapPointClick(int id, const Any& first, const Any& second);
    void OnPointPlayed();
    void MapNextChallenge();
    void OnSelectDuplicateEndPoint(int id, const Any& first, const Any& second);
    void GoToLevel3Manager();
    bool IsInDungeon() const;
    void ResumeUnfinishedEnding();
    void CheckForNextMapLevel();
    void NextMapLevel();
    void RecordMapStartLevel();
    void LeaveLevel();

    PointTable mDictMapPointData;
    DungeonTable mDictDuplicatePointData;
    std::deque<int> mListMapEventID;  ///< Events shuffled but not yet given to a point.
    int curMonseterID = 0;
};

}  // namespace dusk

/*
 * Moves a run from point to point across a level. Starting one deals its events, builds the
 * records and has the scene lay them out. A tap puts a point in use and opens its window; when
 * that closes, the point becomes the current one, the view is refreshed and the run is saved. A
 * boss leads to the next level or an ending instead, and a dungeon's exit swaps the inner place
 * for a world point. The records here are a cache that can be dealt again.
 */
#include "map/model/MapController.h"

#include "engine/core/Log.h"
#include "framework/core/UIMsgMgr.h"
#include "map/model/IMapScreens.h"
#include "map/model/MapLayout.h"
#include "player/state/GamePlayer.h"
#include "tables/LineSearch.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr int kFinalLevel = 16;
constexpr int kLevelsInChapter = 4;
constexpr int kBranchLevelType = 2;

GamePlayer& Player() { return GamePlayer::Instance(); }
IMapScreens& Screens() { return Service<IMapScreens>(); }
void Post(int message, Any first = {}) { UIMsgMgr::Instance().DispatchMessage(message, std::move(first)); }

// The kinds of look-up that can miss. A scene asks on every step, so each id missed is told once a launch.
struct MissedFocus {};
struct MissedWorldPoint {};
struct MissedDungeon {};
struct MissedDungeonPoint {};

const MapRelationLine* LineToFocus(int pointID) {
    const MapRelationLine* line = MapLayout::Point(pointID);
    if (!line && FirstMiss<MissedFocus>(pointID)) Log::Error("clickPointID 为空！clickPointID:{}", pointID);
    return line;
}

}  // namespace

void MapController::Init() {
    UIMsgMgr::Instance().AttachListener(MsgDef::MAP_POINT_CLICK, {this, &MapController::OnMapPointClick});
    UIMsgMgr::Instance().AttachListener(MsgDef::SELECT_DUPLICATE_END_POINT,
                                        {this, &MapController::OnSelectDuplicateEndPoint});
}

void MapController::UnInit() {
    UIMsgMgr::Instance().DetachByObject(this);
    ResetCacheData();
}

// Zero clears the current monster but leaves the last one: setting 7 and then 0 gives 0 and 7.
void MapController::SetCurMonsterID(int monsterID) {
    curMonseterID = monsterID;
    if (monsterID != 0) LastMonseterID = monsterID;
}

// Both tables must agree: the level is marked as an end, and the day has no line of its own. A
// level without a line is not the last.
bool MapController::IsLastLevel() const {
    const IMapRelationTable* table = Table<MapRelationTable>().GetMapLevelByLevel(Player().GameLevel());
    return table && table->IsEndLevel() && !Table<Level3FuncTable>().GetLineByDay(Player().GameDay());
}

// ---- The player's place

int MapController::GetCurPointID() const { return Player().MapPointID(); }
MapPointPtr MapController::GetCurPointData() const { return Player().CurPointData(); }
void MapController::RefreshCurPointID(int pointID) { Player().SetMapPointID(pointID); }
int MapController::GetUsingPointID() const { return Player().UsingPointID(); }
MapPointPtr MapController::GetUsingPointData() const { return Player().UsingPointData(); }
void MapController::RefreshUsingPointID(int prePointID) { Player().SetUsingPointID(prePointID); }
int MapController::TranslateID() const { return Player().TranslateID(); }
void MapController::SetTranslateID(int pointID) { Player().SetTranslateID(pointID); }
std::vector<int>& MapController::GetBranchChallengedPointList() { return Player().ListBranchChallengedPoint(); }
std::vector<int>& MapController::GetChallengedDuplicatePoint() { return Player().ListDuplicateChallengedPoint(); }

// Record and id move together. The point in use stays as it was, so `OnPointPlayed` can still read
// it afterwards.
void MapController::SaveChallengedPoint() {
    Player().SetCurPointData(GetUsingPointData());
    RefreshCurPointID(GetUsingPointID());
}

// Inside a dungeon the answer is the main point of its start. Elsewhere the owner's id is cut to a
// whole number, so 4.2 gives 4. Without a current point or a layout line it is 0.
int MapController::GetChallengeLevel() const {
    const MapPointPtr current = GetCurPointData();
    if (!current) return 0;
    if (const MapPointPtr start = Player().DuplicateStartPoint(); start && current->IsDuplicatePoint) {
        return start->MainID;
    }
    const MapRelationLine* line = current->GetMapRelationInfo();
    return line ? static_cast<int>(line->BelongPointID) : 0;
}

void MapController::AddIntoChallengedBranchPoint(float belongPointID) {
    GetBranchChallengedPointList().push_back(MapLayout::BranchKey(belongPointID));
}

void MapController::AddIntoChallengedDuplicatePoint(int pointID) {
    std::vector<int>& played = GetChallengedDuplicatePoint();
    if (std::ranges::find(played, pointID) == played.end()) played.push_back(pointID);
}

int MapController::GetDuplicateStartPointID() const {
    const MapPointPtr start = Player().DuplicateStartPoint();
    return start ? start->PointID : 0;
}

// ---- The records

MapPointPtr MapController::GetMapPointDataByPointID(int pointID) const {
    const auto found = mDictMapPointData.find(pointID);
    if (found != mDictMapPointData.end()) return found->second;
    if (FirstMiss<MissedWorldPoint>(pointID)) Log::Error("从地图联通关系字典里找不到相应的数据，pointID：{}", pointID);
    return nullptr;
}

// The seed is read at the moment of the call, so the same start point leads to another set once
// the run's seed changes.
MapController::DungeonKey MapController::KeyOfDungeon(int startPointID) const {
    return {startPointID, Player().DuplicateRandomIndex()};
}

const MapController::PointTable* MapController::GetDuplicatePointData(int startPointID) const {
    const auto found = mDictDuplicatePointData.find(KeyOfDungeon(startPointID));
    if (found != mDictDuplicatePointData.end()) return &found->second;
    if (FirstMiss<MissedDungeon>(startPointID)) {
        Log::Error("mDictDuplicatePointData 找不到相应父节点数据，startPointID：{}", startPointID);
    }
    return nullptr;
}

// `startPointID` matters for a dungeon alone. There `pointID` is a slot, so an exit is found by
// its slot and not by its world id.
MapPointPtr MapController::GetPointDataByID(int pointID, MapType mapType, int startPointID) const {
    if (mapType == MapType::World) return GetMapPointDataByPointID(pointID);
    const PointTable* dungeon = GetDuplicatePointData(startPointID);
    if (!dungeon) return nullptr;
    const auto found = dungeon->find(pointID);
    if (found != dungeon->end()) return found->second;
    if (FirstMiss<MissedDungeonPoint>(pointID)) {
        Log::Error("mDictDuplicatePointData 找不到相应数据，pointID：{}", pointID);
    }
    return nullptr;
}

void MapController::ResetCacheData() {
    mDictMapPointData.clear();
    mDictDuplicatePointData.clear();
    mListMapEventID.clear();
    DuplicatePointID = 0;
}

// ---- Starting and leaving a level

bool MapController::IsInDungeon() const {
    const int dungeonID = GetDuplicateStartPointID();
    // The second test covers the time between the tap on a dungeon and its entry, while the start
    // is still the point in use. Later an inner point may be in use, and the run's own flag
    // answers.
    return Player().IsInnerDuplicate() || (dungeonID > 0 && dungeonID == GetUsingPointID());
}

// The first call fills the event queue that the second one draws on, and the camera needs the
// views that `ShowMap` lays out. `mapSceneMgr` must be set before this runs.
void MapController::StartPrepare() {
    RandomEventNumData();
    PrepareMapRelationPoint();

    if (IsInDungeon()) Screens().ShowDungeon();
    mapSceneMgr->ShowMap();
    mapSceneMgr->InitCameraScreen();

    // An open window moves the run on when it closes, so resuming here as well would do it twice.
    if (!Screens().IsPointInPlay()) ResumeUnfinishedEnding();
}

/// A run saved in a night, or between a boss's fall and its reward, has no point left to tap.
void MapController::ResumeUnfinishedEnding() {
    const MapPointPtr inUse = GetUsingPointData();
    const MapPointPtr current = GetCurPointData();
    // `OnSelectDuplicateEndPoint` flags the world record on the judgment level. Exit copies inside
    // a dungeon carry both flags, so the second test rules them out.
    if (inUse && inUse->IsDuplicateEndPoint && !inUse->IsDuplicatePoint) {
        // While the ids differ, the target has not become the current point, so the night is
        // started again.
        if (GetCurPointID() != inUse->PointID) {
            GoToLevel3Manager();
        } else if (IsLastLevel()) {
            Screens().GoToGamePass();
        } else {
            // This comes back into the present method through `StartPrepare`. It ends there,
            // because `LeaveLevel` has emptied both points and neither branch applies.
            ResetMapData();
            Player().SaveGameData();
        }
    } else if (current && !current->IsDuplicatePoint) {
        // The kind is not saved, so it is read from the fresh record.
        const MapPointPtr fresh = GetMapPointDataByPointID(current->PointID);
        if (!fresh || fresh->GetPointType() != MapPointType::Boss) return;
        CheckForNextMapLevel();
        Player().SaveGameData();
    }
}

// The final level is tested first, so it leads to the main scene even if its line also marks an
// end. A level without a line changes nothing and records no start.
void MapController::CheckForNextMapLevel() {
    const int level = Player().GameLevel();
    Log::Debug("当前关卡等级：{}", level);
    const IMapRelationTable* table = Table<MapRelationTable>().GetMapLevelByLevel(level);
    if (!table) {
        Log::Error("找不到对应的关卡难度");
        return;
    }

    if (level == kFinalLevel || table->GetMapLevelType() == kBranchLevelType) {
        Screens().LoadMainScene();
        if (level == kFinalLevel) Log::Debug("恭喜全部通关！");
        Player().SetIsPassedMap(true);
    } else if (table->IsEndLevel()) {
        Screens().GoToGamePass();
    } else {
        NextMapLevel();
    }
    // The level is read again in there, because `NextMapLevel` has moved the run on by now.
    RecordMapStartLevel();
}

// Whole-number division drops the remainder: levels 5, 6 and 7 record 5, and level 8 records 9.
// The final level records nothing.
void MapController::RecordMapStartLevel() {
    const int level = Player().GameLevel();
    if (level < kFinalLevel) Player().SetMapLevel(level / kLevelsInChapter * kLevelsInChapter + 1);
}

void MapController::NextMapLevel() {
    LeaveLevel();
    Player().GotoNextLevel();
    Screens().GoToNextMap();
}

void MapController::ResetMapData() {
    LeaveLevel();
    StartPrepare();
}

// The point in use is emptied first, and `SaveChallengedPoint` then copies that emptiness over the
// current point. The other way round, the current point would keep the old place.
void MapController::LeaveLevel() {
    RefreshUsingPointID(0);
    Player().SetUsingPointData(nullptr);
    SaveChallengedPoint();
    Player().SetDuplicateStartPoint(nullptr);
    SetTranslateID(0);
    GetChallengedDuplicatePoint().clear();
    GetBranchChallengedPointList().clear();
    ResetCacheData();
}

// ---- Playing a point

void MapController::OnMapPointClick(int, const Any& first, const Any&) {
    const MapPointPtr point = first.As<MapPointData>();
    if (!point) return;
    // A tap can slip in while a dungeon opens, and would lay a second one out with the first one's shape.
    if (!point->IsDuplicatePoint && IsInDungeon() && point->PointID != GetDuplicateStartPointID()) return;

    // A loaded run holds its own record of the point, and only that one knows which options are spent.
    const MapPointPtr before = GetUsingPointData();
    // An inner slot and a world point can share a number, so the id alone does not prove them the
    // same.
    if (before && before->PointID == point->PointID && before->IsDuplicatePoint == point->IsDuplicatePoint) {
        point->eventSelectTipOptions = before->eventSelectTipOptions;
    }
    Player().SetUsingPointData(point);
    RefreshUsingPointID(point->PointID);
    // An inner point keeps the dungeon that it belongs to. Another kind drops it, and the branch
    // below sets it again for a dungeon.
    if (point->GetPointType() != MapPointType::InnerDuplicate) Player().SetDuplicateStartPoint(nullptr);

    const MapRelationLine* line = point->GetMapRelationInfo();
    if (line && line->IsDungeon && point->GetPointType() == MapPointType::Duplicate) {
        Player().SetDuplicateStartPoint(point);
        // No callback is passed, since opening a dungeon finishes nothing; its inner points and
        // its exit move the run on.
        Screens().ShowDungeon();
    } else if (point->CurEventType == EventEnum::Story) {
        Screens().ShowStory(point->EventID, Player().GetStoryIndex(), {this, &MapController::OnPointPlayed});
    } else {
        Screens().ShowEvent(point, {this, &MapController::OnPointPlayed});
    }
}

// The current point is set first, because `MapNextChallenge` works from it. The save comes last,
// so that it holds the outcome.
void MapController::OnPointPlayed() {
    SaveChallengedPoint();
    const MapPointPtr point = GetUsingPointData();
    if (point && point->GetPointType() == MapPointType::Boss) {
        CheckForNextMapLevel();
    } else {
        MapNextChallenge();
    }
    Player().SaveGameData();
}

void MapController::MapNextChallenge() {
    const MapPointPtr current = GetCurPointData();
    if (!current) return;

    const MapPointType kind = current->GetPointType();
    const MapRelationLine* branch = kind == MapPointType::Branch ? current->GetMapRelationInfo() : nullptr;
    // A branch with a transfer id of 20 sets 20. A negative id, or a point of another kind, sets 0
    // and so clears an earlier target.
    SetTranslateID(branch ? std::max(0, branch->TransferID) : 0);
    RefreshCurPointID(current->PointID);

    if (kind == MapPointType::InnerDuplicate) {
        // Recorded here already, so that the save which follows cannot offer the point again.
        AddIntoChallengedDuplicatePoint(current->PointID);
        // What is sent is the record built for this dungeon, as the current one may be a separate
        // object from a loaded run.
        Post(MsgDef::REFRESH_DUPLICATE_UI_POINT,
             GetPointDataByID(current->PointID, MapType::Duplicate, GetDuplicateStartPointID()));
    } else if (kind != MapPointType::Duplicate) {
        Post(MsgDef::REFRESH_MAP_UI_POINT);
    }
}

void MapController::OnSelectDuplicateEndPoint(int, const Any& first, const Any&) {
    const MapPointPtr exit = first.As<MapPointData>();
    const int startID = GetDuplicateStartPointID();
    if (!exit || startID == 0) return;

    // Only a world point with a record can be gone on to; the miss is logged, and the run is left as it was.
    const MapPointPtr target = GetMapPointDataByPointID(exit->PointID);
    if (!target) return;
    // The dungeon now counts as played, and the exit's target waits to be played. Leaving a
    // dungeon at 5 by an exit to 8 makes 5 current and puts 8 in use.
    RefreshCurPointID(startID);
    Player().SetCurPointData(GetMapPointDataByPointID(startID));
    RefreshUsingPointID(exit->PointID);
    Player().SetUsingPointData(target);
    Player().SetDuplicateStartPoint(nullptr);
    Player().OutDuplicateRelation();
    GetChallengedDuplicatePoint().clear();

    if (Player().GameLevel() == MapLayout::JudgmentLevel) {
        // `ResumeUnfinishedEnding` recognises a pending night by this flag.
        target->IsDuplicateEndPoint = true;
        Screens().CloseDungeon();
        GoToLevel3Manager();
    } else {
        Post(MsgDef::DUPLICATE_POINT_UI_HIDE_WINDOW);
        Post(MsgDef::REFRESH_MAP_UI_POINT, exit->PointID);
        FocusBetween(startID, exit->PointID);
    }
}

void MapController::GoToLevel3Manager() {
    Screens().ShowNight({this, [] { Player().SaveGameData(); }});
}

// ---- The camera

void MapController::StartAdapterScreen(Vec2 position) { mapCameraAdapter->AdaptStartPointScreen(position, {}); }

void MapController::AdapterMapCameraPosition(Vec2 position, const Any& param, Delegate<> tweenCallback) {
    mapCameraAdapter->AdaptMapCameraPosition(position, param, std::move(tweenCallback));
}

// A missing neighbour adds zero to the sum and is left out of the divisor. A point at (0, 0) with
// one neighbour at (4, 2) gives (4, 2) / 2 = (2, 1); with two neighbours the divisor is 3.
Vec2 MapController::GetScreenFocusPosition(int clickPointID) const {
    const MapRelationLine* line = LineToFocus(clickPointID);
    // An id without a layout line is framed by the start of the dungeon being crossed and the
    // points after it.
    if (!line) line = MapLayout::Point(GetDuplicateStartPointID());
    if (!line) return mapSceneMgr->GetMapPointPosition(clickPointID);

    Vec2 sum(0);
    for (int id : {line->PointID, line->RearID1, line->RearID2}) sum += mapSceneMgr->GetMapPointPosition(id);
    return sum / static_cast<float>(1 + (line->RearID1 > 0) + (line->RearID2 > 0));
}

Vec2 MapController::GetScreenFocusPosition(int clickPointID, int nextPoint) const {
    LineToFocus(clickPointID);
    const Vec2 from = mapSceneMgr->GetMapPointPosition(clickPointID);
    const Vec2 to = mapSceneMgr->GetMapPointPosition(nextPoint);
    // Zero doubles as the sign for no move, which `FocusBetween` tests. Points at (2, 0) and (6,
    // 4) give (4, 2).
    return from == to ? Vec2(0) : (from + to) / 2.f;
}

void MapController::FocusBetween(int pointID, int nextPoint, Delegate<> tweenCallback) {
    const Vec2 focus = GetScreenFocusPosition(pointID, nextPoint);
    if (focus == Vec2(0)) {
        // No tween will run to report back, so whoever waits is told here.
        tweenCallback();
    } else {
        AdapterMapCameraPosition(focus, {}, std::move(tweenCallback));
    }
}

}  // namespace dusk

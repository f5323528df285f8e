// A level is never stored. It is dealt again at every scene start, from a seed that is fixed for the run.
#include "engine/core/Log.h"
#include "framework/core/Random.h"
#include "map/model/MapController.h"
#include "map/model/MapLayout.h"
#include "player/state/GamePlayer.h"
#include "tables/MonsterTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

// Draws without putting back, so each entry is dealt once. The upper bound is the last index: a
// pool of 3 asks for 0 to 2. The loop stops at an empty pool, before the unsigned subtraction
// could wrap.
std::vector<int> ShuffleByDrawing(std::vector<int> pool) {
    std::vector<int> dealt;
    while (!pool.empty()) {
        const auto drawn = pool.begin() + Util::RandomRange(0, static_cast<uint32_t>(pool.size() - 1));
        dealt.push_back(*drawn);
        pool.erase(drawn);
    }
    return dealt;
}

// The layout wins over the event: a dungeon or a branch keeps its kind even when a monster is
// dealt to it.
MapPointType GetMapPointType(const MapRelationLine& line, EventEnum eventType, int eventID) {
    if (line.IsDungeon) return MapPointType::Duplicate;
    if (line.IsBranch) return MapPointType::Branch;
    if (eventType != EventEnum::Monster) return line.IsJumpPoint ? MapPointType::JumpPoint : MapPointType::Normal;

    // The point's level picks the line as well as the event does. Type 1 or a missing line counts
    // as little, 2 as elite, and the rest as a boss.
    const auto* monster = Table<MonsterEventTable>().GetLineByIDAndPointLv(eventID, line.PointLv);
    if (!monster) Log::Error("Monster event {} has no line for level {}", eventID, line.PointLv);
    if (!monster || monster->MonsterType == 1) return MapPointType::LittleMonster;
    return monster->MonsterType == 2 ? MapPointType::EliteMonster : MapPointType::Boss;
}

// The flags are not passed on, so callers set those they need. Changing the copy's own fields
// leaves the world record alone.
MapPointPtr CopyForDungeon(const MapPointData& point, MapPointType kind, int belongID) {
    return std::make_shared<MapPointData>(point.PointID, point.MainID, point.EventID, point.CurEventType, kind,
                                          belongID);
}

}  // namespace

void MapController::RandomEventNumData() {
    const auto& events = Table<MapEventNumTable>();
    std::vector<int> pool;
    for (const auto* event : events.GetTotalLine()) {
        // The pool holds one entry for each copy: counts of 2 and 3 make 5 entries.
        for (int copy = 0; copy < event->EventNum; ++copy) pool.push_back(event->EventTypeID);
    }
    // Seeding comes right before the shuffle. A draw in between would deal a different level from
    // the same seed.
    Util::SetRandomSeed(GamePlayer::Instance().MapRandomIndex());
    std::vector<int> dealt = ShuffleByDrawing(std::move(pool));

    for (const MapRelationLine* line : MapLayout::All()) {
        const auto fixed = std::ranges::find(dealt, line->AllocateEventID);
        // A point with a fixed event takes one copy of that type out of the deal, so the table's
        // counts include it.
        if (line->AllocateEventID > 0 && fixed != dealt.end()) dealt.erase(fixed);
    }
    mListMapEventID.clear();
    for (int typeID : dealt) mListMapEventID.push_back(events.GetLineByEventTypeID(typeID)->EventID);
}

// A fixed event leaves the queue alone, as its copy was taken out beforehand. Other points take
// the front, so the layout's order decides who gets what. Null comes back only when the event
// table is empty.
const MapEventNumTable::Line* MapController::TakeEventFor(const MapRelationLine& line) {
    const auto& events = Table<MapEventNumTable>();
    const MapEventNumTable::Line* event = nullptr;
    if (line.AllocateEventID > 0) {
        event = events.GetLineByEventTypeID(line.AllocateEventID);
    } else if (!mListMapEventID.empty()) {
        event = events.GetLineByEventID(mListMapEventID.front());
        mListMapEventID.pop_front();
    }
    if (event) return event;

    Log::Error("No event is left for map point {}; it takes the level's first", line.PointID);
    return events.GetTotalLine().empty() ? nullptr : events.GetTotalLine().front();
}

// Runs after `RandomEventNumData`, whose queue it uses up. Each record is a new object, so one
// still held from an earlier build is not updated.
void MapController::PrepareMapRelationPoint() {
    for (const MapRelationLine* line : MapLayout::All()) {
        const auto* event = TakeEventFor(*line);
        if (!event) continue;
        const auto eventType = static_cast<EventEnum>(event->EventType);
        auto point = std::make_shared<MapPointData>(line->PointID, line->MainID, event->EventID, eventType,
                                                    GetMapPointType(*line, eventType, event->EventID),
                                                    static_cast<int>(line->BelongPointID));
        point->SetPointLv(line->PointLv);
        mDictMapPointData[line->PointID] = std::move(point);
    }
}

void MapController::PrepareDuplicateStartPoint(MapPointPtr mapPointData) {
    // Set before the draw, because `DrawDuplicateEvents` finds the dungeon through the run.
    GamePlayer::Instance().SetDuplicateStartPoint(mapPointData);
    const MapRelationLine* line = mapPointData->GetMapRelationInfo();
    if (!line) return;
    // The seed is entered first, since the set is kept under it.
    GamePlayer::Instance().EnterDumplicateRelation(mapPointData->PointID);
    if (!mDictDuplicatePointData.contains(KeyOfDungeon(line->PointID))) {
        PrepareDuplicateRelationPoint(*mapPointData, *line);
    }
}

void MapController::PrepareDuplicateRelationPoint(const MapPointData& start, const MapRelationLine& line) {
    const int exitCount = MapLayout::ExitCount(line);
    const auto nodes = Table<DuplicateRelationTable>().GetRandomLineByEndPointCount(exitCount);
    if (nodes.empty()) {
        Log::Error("无法根据读取相应《副本点联通表》,endPointCount:{}", exitCount);
        // Nothing is stored under the key, so the next entry tries to build again.
        return;
    }

    const int belongID = static_cast<int>(line.BelongPointID);
    // The first node is left out, so 5 nodes ask for 4 events, and event 0 goes to node 1. If
    // fewer come back, the later nodes get no event.
    const auto events = DrawDuplicateEvents(static_cast<int>(nodes.size()) - 1);
    for (std::size_t i = 0; i < events.size() && i + 1 < nodes.size(); ++i) {
        const int slot = nodes[i + 1]->PointID;
        auto point =
            std::make_shared<MapPointData>(slot, events[i].EventID, static_cast<EventEnum>(events[i].EventType),
                                           MapPointType::InnerDuplicate, belongID);
        point->DuplicateEventInfo = events[i];
        point->IsDuplicatePoint = true;
        point->MainID = start.MainID;
        AddIntoDuplicatePoint(line, slot, std::move(point));
    }

    AddIntoDuplicatePoint(line, DungeonSlot::Start, CopyForDungeon(start, MapPointType::Duplicate, belongID));
    for (const auto [slot, rearID] :
         {std::pair(DungeonSlot::FirstExit, line.RearID1), std::pair(DungeonSlot::SecondExit, line.RearID2)}) {
        const MapPointPtr target = rearID > 0 ? GetMapPointDataByPointID(rearID) : nullptr;
        if (!target) continue;
        // The exit is filed under its slot but keeps the target's world id, which
        // `OnSelectDuplicateEndPoint` looks up.
        MapPointPtr exit = CopyForDungeon(*target, target->GetPointType(), belongID);
        exit->IsDuplicatePoint = true;
        exit->IsDuplicateEndPoint = true;
        exit->SetDuplicateEndPointID(slot);
        AddIntoDuplicatePoint(line, slot, std::move(exit));
    }
}

// A filled slot is refreshed in place, so holders of its pointer see the new data. Exits, too,
// take the level of the dungeon's start.
void MapController::AddIntoDuplicatePoint(const MapRelationLine& start, int slot, MapPointPtr point) {
    MapPointPtr& held = mDictDuplicatePointData[KeyOfDungeon(start.PointID)][slot];
    if (held) {
        held->RefreshData(*point, start.PointID);
    } else {
        held = std::move(point);
    }
    held->SetPointLv(start.PointLv);
}

std::optional<DuplicateEventTable::Line> MapController::GetMapRelationDuplicateStartPointData() const {
    const MapPointPtr start = GamePlayer::Instance().DuplicateStartPoint();
    const MapRelationLine* line = start ? start->GetMapRelationInfo() : nullptr;
    // An id of 0 or less means that the layout fixes no event, and the draw then goes without one.
    if (!line || line->AllocateEventID <= 0) return std::nullopt;
    const auto* event = Table<MapEventNumTable>().GetLineByEventTypeID(line->AllocateEventID);
    if (!event) return std::nullopt;
    return DuplicateEventTable::Line{.ID = event->ID,
                                     .EventType = event->EventType,
                                     .EventID = event->EventID,
                                     .AssignCount = 1,
                                     .EventIcon = event->EventIcon,
                                     .EventTypeID = line->AllocateEventID};
}

std::vector<DuplicateEventTable::Line> MapController::DrawDuplicateEvents(int count) const {
    const auto fixed = GetMapRelationDuplicateStartPointData();
    // `fixed` outlives the call, so the pointer into it stays valid throughout.
    return Table<DuplicateEventTable>().GetRandomListByProbility(GamePlayer::Instance().GameLevel(), count,
                                                                 fixed ? &*fixed : nullptr);
}

}  // namespace dusk

/*
 * Holds one map point and finds its table lines on demand. Both lookups keep the pointer they
 * find, and refreshing the point drops it, so a point given a new event or place must go through
 * `RefreshData`. A lookup that finds nothing is tried again at the next call.
 */
#include "player/state/MapPointData.h"

#include "player/state/GamePlayer.h"

#include <algorithm>

namespace dusk {
namespace {

bool IsRecordedOption(int optionID) {
    constexpr int NextPage = 1;
    constexpr int Close = 3;
    return optionID != NextPage && optionID != Close;
}

}  // namespace

MapPointData::MapPointData(int pointID, int mainID, int eventID, EventEnum eventType, MapPointType pointType,
                           int belongID)
    : PointID(pointID),
      MainID(mainID),
      EventID(eventID),
      BelongID(belongID),
      CurEventType(eventType),
      mCurPointType(pointType) {}

MapPointData::MapPointData(int pointID, int eventID, EventEnum eventType, MapPointType pointType, int belongID)
    : MapPointData(pointID, 0, eventID, eventType, pointType, belongID) {}

void MapPointData::RefreshData(int pointID, int eventID, EventEnum eventType, MapPointType pointType, int belongID) {
    PointID = pointID;
    EventID = eventID;
    CurEventType = eventType;
    mCurPointType = pointType;
    BelongID = belongID;
    // Without this reset the point would go on giving the event and layout lines of its former
    // ids.
    mMapEventNumInfo = nullptr;
    mMapRelationInfo = nullptr;
}

void MapPointData::RefreshData(const MapPointData& other, int belongID) {
    RefreshData(other.PointID, other.EventID, other.CurEventType, other.mCurPointType, belongID);
    // Set separately, because the overload called above leaves the number as it was. The dungeon
    // event, the dungeon flags, the exit slot, the level and the taken options are not copied
    // either.
    MainID = other.MainID;
}

const MapEventNumTable::Line* MapPointData::GetMapEventNumInfo() const {
    if (!mMapEventNumInfo) mMapEventNumInfo = Table<MapEventNumTable>().GetLineByEventID(EventID);
    return mMapEventNumInfo;
}

const MapRelationTable::Line* MapPointData::GetMapRelationInfo() const {
    // An inner point's id is a slot key, which may equal the id of an unrelated world point.
    if (!mMapRelationInfo && !IsInnerPoint()) {
        const GamePlayer& player = GamePlayer::Instance();
        // Looked up by the level and layout current at the first call, and kept even if the run's
        // level changes later.
        mMapRelationInfo =
            Table<MapRelationTable>().GetLineByPointID(player.GameLevel(), PointID, player.MapRandomIndex());
    }
    return mMapRelationInfo;
}

bool MapPointData::IsInnerPoint() const {
    // The kind is not saved, but only inner points carry a dungeon event.
    return mCurPointType == MapPointType::InnerDuplicate || DuplicateEventInfo.has_value();
}

std::string MapPointData::GetIconName() const {
    // Tests the kind alone, unlike `IsInnerPoint`, so an inner point read back from a stored run
    // takes the path of a normal point.
    const bool inner = mCurPointType == MapPointType::InnerDuplicate;
    if (const auto* line = inner ? Table<DuplicateEventTable>().GetLineByEventID(EventID) : nullptr)
        return line->EventIcon + "_duplicate";

    const auto* line = GetMapEventNumInfo();
    if (!line) return {};
    // Reached when the dungeon table has no line for the event: the icon then comes from the
    // general event table, with the same suffix.
    if (inner) return line->EventIcon + "_duplicate";
    return mCurPointType == MapPointType::Branch ? line->EventIcon + "_branch" : line->EventIcon;
}

void MapPointData::AddEventSelectTipOptioin(int optionID) {
    if (IsRecordedOption(optionID) && !std::ranges::count(eventSelectTipOptions, optionID))
        eventSelectTipOptions.push_back(optionID);
}

void MapPointData::RemoveEventSelectTipOptioin(int optionID) {
    if (IsRecordedOption(optionID)) std::erase(eventSelectTipOptions, optionID);
}

}  // namespace dusk

#pragma once

#include "tables/EventEnum.h"
#include "tables/MapLayoutTables.h"
#include "tables/MapRelationTables.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dusk {

enum class MapPointType {
    Normal = 0,
    Branch = 1,
    Duplicate = 2,       ///< The start of a dungeon.
    InnerDuplicate = 3,  ///< A point inside a dungeon.
    Boss = 4,
    EliteMonster = 5,
    LittleMonster = 6,
    JumpPoint = 7,
};

/// Which graph a point id refers to.
enum class MapType { World = 0, Duplicate = 1 };

/// One point of a level's world graph or of a dungeon. Only the public fields are saved, so a point read back from a
/// stored run is of kind `Normal` and has no exit slot.
class MapPointData {
public:
    std::optional<DuplicateEventTable::Line> DuplicateEventInfo;  ///< Set on inner dungeon points only.
    int PointID = 0;  ///< The relation line's id, or an inner point's slot key.
    int MainID = 0;   ///< The number shown on the point.
    int EventID = 0;
    int BelongID = 0;
    EventEnum CurEventType{};
    bool IsDuplicatePoint = false;
    bool IsDuplicateEndPoint = false;
    int PointLv = 0;
    std::vector<int> eventSelectTipOptions;  ///< The options already taken here.

    MapPointData() = default;
    /// A world point, or a dungeon's copy of one.
    MapPointData(int pointID, int mainID, int eventID, EventEnum eventType, MapPointType pointType, int belongID);
    /// An inner dungeon point.
    MapPointData(int pointID, int eventID, EventEnum eventType, MapPointType pointType, int belongID);

    void RefreshData(int pointID, int eventID, EventEnum eventType, MapPointType pointType, int belongID);
    void RefreshData(const MapPointData& other, int belongID);

    MapPointType GetPointType() const { return mCurPointType; }
    /// The exit slot (2 or 3) of a dungeon's exit copy; 0 on any other point.
    int GetDuplicateEndPointID() const { return mDuplicateEndPointID; }
    void SetDuplicateEndPointID(int endPointID) { mDuplicateEndPointID = endPointID; }
    void SetPointLv(int pointLv) { PointLv = pointLv; }

    /// The point's event in the current level's group, or null.
    const MapEventNumTable::Line* GetMapEventNumInfo() const;
    /// The point's line in the current layout; null for an inner dungeon point. The first call reseeds the random
    /// source, so it must not fall between a reseed and the draws that depend on it.
    const MapRelationTable::Line* GetMapRelationInfo() const;
    /// The sprite of the point's icon; empty when its event has no line.
    std::string GetIconName() const;

    /// Records a taken option. "Next page" and "close" are never recorded.
    void AddEventSelectTipOptioin(int optionID);
    void RemoveEventSelectTipOptioin(int optionID);

private:
    bool IsInnerPoint() const;

    MapPointType mCurPointType = MapPointType::Normal;
    int mDuplicateEndPointID = 0;
    mutable const MapEventNumTable::Line* mMapEventNumInfo = nullptr;
    mutable const MapRelationTable::Line* mMapRelationInfo = nullptr;
};
BOOST_DESCRIBE_STRUCT(MapPointData, (),
                      (DuplicateEventInfo, PointID, MainID, EventID, BelongID, CurEventType, IsDuplicatePoint,
                       IsDuplicateEndPoint, PointLv, eventSelectTipOptions))

/// Points are shared between the map's tables and the run.
using MapPointPtr = std::shared_ptr<MapPointData>;

}  // namespace dusk

#pragma once

#include "engine/core/Any.h"
#include "map/model/IMapSceneMgr.h"
#include "map/view/Known.h"
#include "map/view/chapters/MapPointView.h"

#include <map>

namespace dusk {

/// What the three chapter scenes share: a point view in each numbered slot, and the lines between them.
/// Below its node it needs "PointRoot" with the slots "Point1", "Point2", ..., and the templates "MapPoint" and
/// "SptLine". Views and lines are made at first need and kept for the scene's life.
class ChapterSceneMgr : public Component, public IMapSceneMgr {
public:
    void Awake() override;
    void Start() override;

    void ShowMap() override;
    void ResetMap() override;
    Vec2 GetMapPointPosition(int pointID) const override;

protected:
    using LinkLine = Ref<SpriteRenderer>;
    /// By the ids of the two ends.
    using LineTable = std::map<std::pair<int, int>, LinkLine>;

    explicit ChapterSceneMgr(float lineSeconds) : mLineSeconds(lineSeconds) {}

    virtual Ref<MapPointView> AddView(Node& point) = 0;
    /// The points that a line is drawn to.
    virtual std::vector<int> WaysOut(const MapRelationLine& point) const = 0;
    /// The look of a level that has not been entered.
    virtual void InitStartPoint() = 0;
    /// Gives every point its look for a player who stands at `current`.
    virtual void RefreshMapPoint(const MapRelationLine& current) = 0;
    /// Opens the way on from the point just played.
    virtual void RefreshPreMapPoint() = 0;
    /// Opens the way from a dungeon to the exit that was taken.
    virtual void LeaveDungeon(const MapPointData& dungeon, int exitID) = 0;

    /// The dungeon being crossed, or else the current point; 0 before the first.
    static int PlayerPointID();
    /// Whether the current point is still being played, so that the way on must wait.
    static bool IsPointStillInPlay();
    /// Whether the points ahead are hidden, whatever else holds.
    static bool IsAheadHidden();

    /// The view of a point of the layout shown. Every point of it has one, since the tables' load has dropped the
    /// links to points that a layout lacks and the scene makes a slot where it has none.
    const Ref<MapPointView>& ViewOf(int pointID) const {
        return Known<MissedView>(mDictMapPoint, pointID, "view", pointID);
    }
    /// For the ids that callers outside the scene give: empty for a point that this map does not show.
    Ref<MapPointView> FindView(int pointID) const;

    LinkLine GetMapPointLine(int parentPoint, int rearPoint) { return TakeLine(mDictMapLine, parentPoint, rearPoint); }
    LinkLine TakeLine(LineTable& lines, int parentPoint, int rearPoint);
    /// Gives the line the sprite for its far end, lays it between the two slots and shows it.
    void AttachTwoPoint(int selfIndex, int rearIndex, const LinkLine& line);
    /// `AttachTwoPoint` with the link between the two.
    LinkLine ShowLink(int selfIndex, int rearIndex);
    void HideLink(int selfIndex, int rearIndex) { GetMapPointLine(selfIndex, rearIndex)->SetActive(false); }
    /// Grows a line that has been laid, from nothing.
    Tween LinkLineTween(const LinkLine& line, Delegate<> onTweenFinished);

    /// The views of the layout now shown, by point id.
    std::map<int, Ref<MapPointView>> mDictMapPoint;

private:
    // What the scene's look-ups have missed, each kind told apart in the log.
    struct MissedView {};
    struct MissedSlot {};

    void LayOut();
    void InitMapRelationPoint(const Lines<MapRelationLine>& mapList);
    void InitMapPointLinkLine(const Lines<MapRelationLine>& mapList);
    /// The slot of a point, made, and logged, the first time a layout has a point that the scene has no slot for.
    const Ref<Node>& SlotOf(const MapRelationLine& point, const Lines<MapRelationLine>& mapList);
    Ref<MapPointView> ClonePointInSlot(const Ref<Node>& slot);
    void OnRefreshMapUIPoint(int id, const Any& first, const Any& second);
    const Ref<Node>& Slot(int pointID) const { return Known<MissedSlot>(mSlots, pointID, "slot", pointID); }

    float mLineSeconds;
    Ref<Node> mPointRoot, mClonePoint, mCloneLine;
    /// By point id.
    std::map<int, Ref<Node>> mSlots;
    LineTable mDictMapLine;
};

}  // namespace dusk

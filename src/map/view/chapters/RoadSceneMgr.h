#pragma once

#include "map/view/chapters/ChapterSceneMgr.h"
#include "map/view/chapters/MapPoint.h"

namespace dusk {

/// A chapter that is one road with side branches. Its points appear as the player comes to them.
class RoadSceneMgr : public ChapterSceneMgr {
public:
    void InitCameraScreen() override;
    void ShowMapPointFocus(int pointID, Delegate<> onShowFinished) override;
    void ShowMapPointUnFocus(int pointID, Delegate<> onShowFinished) override;
    void LinkHighlightTween(const MapPointData&, int, Delegate<>) override {}

protected:
    using ChapterSceneMgr::ChapterSceneMgr;

    /// The point that the camera starts on when the player stands at `current`.
    virtual int PointToFrame(const MapRelationLine& current) const { return current.PointID; }
    /// The scene starts with a transfer pending.
    virtual void OnTransferRestored() {}

private:
    Ref<MapPointView> AddView(Node& point) override { return point.AddComponent<MapPoint>(); }
    std::vector<int> WaysOut(const MapRelationLine& point) const override;
    void InitStartPoint() override;
    void RefreshMapPoint(const MapRelationLine& current) override;
    void RefreshPreMapPoint() override;
    void LeaveDungeon(const MapPointData& dungeon, int exitID) override;

    Ref<MapPoint> View(int pointID) const { return ViewOf(pointID).As<MapPoint>(); }
    void ShowBehind(MapPoint& view, const MapRelationLine& line);
    void ShowCurrent(MapPoint& view);
    void ShowNext(MapPoint& view, int pointID, const MapRelationLine& current);
    void LinkSelectPoint(const MapRelationLine& fork, int needPoint);
    void AnotherPointHide(const MapRelationLine& branch, bool isShowAnother);
    void CloseWaysNotTaken(int pointID);
    void OpenWay(const MapPointData& from, int nextPoint);
    void Transfer(const MapRelationLine& branchEnd, int target);
    void SetNextPointStatus(int curPoint, int nextPoint, const Any& param = {});
    void Retire(int pointID);
};

/// The North: four screens, joined by jump points.
class TheNordicSceneMgr : public RoadSceneMgr {
public:
    TheNordicSceneMgr() : RoadSceneMgr(1.5f) {}

private:
    int PointToFrame(const MapRelationLine& current) const override;
    void OnTransferRestored() override;
};

/// Greece: one large picture.
class TheGreekSceneMgr : public RoadSceneMgr {
public:
    TheGreekSceneMgr() : RoadSceneMgr(0.8f) {}
};

}  // namespace dusk

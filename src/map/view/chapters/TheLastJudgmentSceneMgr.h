#pragma once

#include "engine/ui/CanvasGroup.h"
#include "map/view/chapters/ChapterSceneMgr.h"
#include "map/view/chapters/JudgmentMapPoint.h"

namespace dusk {

/// The last chapter: one screen that shows the whole of the day's map, and the tower of Babel.
class TheLastJudgmentSceneMgr : public ChapterSceneMgr {
public:
    TheLastJudgmentSceneMgr() : ChapterSceneMgr(1.5f) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    void InitCameraScreen() override {}
    void ShowMapPointFocus(int pointID, Delegate<> onShowFinished) override;
    void ShowMapPointUnFocus(int pointID, Delegate<> onShowFinished) override;
    void LinkHighlightTween(const MapPointData& pointData, int linkPointID, Delegate<> onTweenFinished) override;

    /// On the way to a point, in a dungeon, or waiting for the night: the map then takes no taps.
    bool IsPlayerAway() const;

private:
    Ref<MapPointView> AddView(Node& point) override { return point.AddComponent<JudgmentMapPoint>(); }
    std::vector<int> WaysOut(const MapRelationLine& point) const override;
    void InitStartPoint() override;
    void RefreshMapPoint(const MapRelationLine& current) override;
    void RefreshPreMapPoint() override;
    void LeaveDungeon(const MapPointData& dungeon, int exitID) override;

    Ref<JudgmentMapPoint> View(int pointID) const { return ViewOf(pointID).As<JudgmentMapPoint>(); }
    void ShowOutOfReach(JudgmentMapPoint& view);
    void ShowNext(JudgmentMapPoint& view, int pointID, int curPoint);
    void Unlock(int pointID);
    void Retire(int pointID);

    void PointClickEvent();
    void OnBabelBuildSuccessed();
    void RefreshTowerTxt();

    LineTable mDictMapHighlightLine;
    Tween mHighlight;
    Ref<Node> mObjBuildSuccessEffect, mObjBuildSuccessArrowEffect;
    Ref<Text> mTxtTowerOfBabel, mTxtFreeInquiry, mTxtTravelTo;
    /// The names of places, which fade while a window covers the map.
    Ref<CanvasGroup> mLabels;
    bool mLabelsShown = true;
};

}  // namespace dusk

#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/windows/BaseUI.h"
#include "map/view/dungeon/DuplicatePoint.h"

namespace dusk {

/// A dungeon's own small map, over the chapter's. It keeps nothing: each build reads the run.
class DuplicatePointUICtrl : public BaseUI {
public:
    DuplicatePointUICtrl() : BaseUI(WindowDef::DuplicatePointUI, PanelType::PanelNormal) {}

    /// `position` is the exit's, in the world.
    void ShowEndPointTips(const std::string& tipsStr, Vec2 position);
    void HideEndPointTips();
    /// Nothing is bound to this: the only way out of a dungeon is through it.
    void OnBtnDuplicateCloseClick() { Close(); }

private:
    void Bind(Binder& bind) override;
    void OnUIInit() override;
    Routine Active(Any data) override;
    void OnResume() override;
    void Hide() override;

    void PlayOpening();
    void ResetStartTween();
    void OnDuplicatePointUiHideWindow();
    void OnRefreshDuplicateUIPoint(int id, const Any& first, const Any& second);

    void InitMapByCruPoint(bool prepareNext);
    bool ShowDuplicate();
    Ref<DuplicatePoint> ShowPoint(int slot);
    void ShowExit(int slot, Vec2 position);
    void InitDuplicatePointLinkLine(const Lines<DuplicateRelationTable::Line>& nodes);
    int RefreshDuplicatePoint();
    /// Whether the slot has a view in this build.
    bool IsShown(int slot) const;
    /// The slots that one leads to.
    std::vector<int> NextSlots(int slot) const;
    void Unlock(int slot);
    void CloseOtherWays();
    // What the window has made or bound, looked up where it must be there; the tags tell their misses apart.
    struct MissedSlot {};
    struct MissedView {};
    struct MissedLink {};
    const Ref<Node>& SlotNode(int slot) const;
    const Ref<DuplicatePoint>& PointView(int slot) const;
    const Ref<Slider>& Link(int from, int to) const;

    Ref<Node> mDuplicate, mClonePoint, mCloneLine, mImgDuplicateUIBg, mTrsfLineParent;
    Ref<Image> mImgDuplicateClose, mCavern;
    Ref<CanvasGroup> mCGUIRoot, mCGPointRoot, mCGEndPointTips;
    Ref<Text> mTxtEndPointTips;
    /// Where the template has the two exits.
    Vec2 mVctDuplicateEndPoint1{0}, mVctDuplicateEndPoint2{0};

    std::map<int, Ref<Node>> mDictDuplicatePointSlot;
    std::map<int, Ref<DuplicatePoint>> mDictDuplicatePoint;
    /// By the slots of the two ends.
    std::map<std::pair<int, int>, Ref<Slider>> mDictDuplicateLine;
    int mEndPointCount = 0;
    Tween mSlide;
};

}  // namespace dusk

#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/TimeDelay.h"
#include "player/state/MapPointData.h"

namespace dusk {

/// One slot of the dungeon window: the start, an inner point or an exit.
class DuplicatePoint : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { EndPress(); }
    void OnPointerExit(const PointerEvent&) override { EndPress(); }

    /// Draws the point by its kind. Without one, it hides the view and gives false.
    bool RefreshPoint(MapPointPtr mapPointData);
    const MapPointPtr& GetMapPointData() const { return mMapPointData; }
    /// Makes it an exit that leads into a branch, showing what waits at the branch's end.
    void SetDuplicateEndPointUI(int endPointID);
    /// Makes it any other exit.
    void SetOtherEndPoint();
    /// Gives the start its look in the last chapter.
    void RefreshLv3StartPoint();
    void SetPintScale(float scale) { mObjPointRoot->SetScale(scale); }

    /// Played, or else out of reach; neither takes a tap.
    void ChallengesPoint(bool isChallenges);
    /// Within reach.
    void PreParePoint();
    void StartPoint();
    bool IsReachable() const { return mButton->interactable; }
    void ShowUnlockEffect(bool isShow) { mEffects.unlock->SetActive(isShow); }
    void ShowWaitEffect(bool isShow) { mEffects.wait->SetActive(isShow); }

    /// Its links; an exit has none.
    const DuplicateRelationTable::Line* GetDuplicatePointInfo() const { return mDuplicatePointInfo; }
    void RecordDuplicatePointInfo(const DuplicateRelationTable::Line* info) { mDuplicatePointInfo = info; }

    /// At the tap, half a second before the map controller hears of it.
    Event<> onChosen;
    /// An exit that is out of reach is held down: the language key of its tips, and where it is.
    Event<const std::string&, Vec2> onShowTips;
    Event<> onHideTips;

private:
    struct Effects {
        Ref<Node> unlock, wait, click;
    };

    void Bind();
    void HideAllParts();
    void ShowPointIconByType(MapPointType kind);
    void ShowInnerPoint();
    void ShowNumbered(const Ref<Image>& background, Vec2 effectPosition);
    void ShowIcon(const std::string& sprite, float scale = 1);
    void RecoverPointEffect();
    void SetLook(bool isGray, bool isPlayed, bool isReachable);
    void OnBtnMapPointClick();
    void EndPress();
    const Ref<Node>& PressedPart() const { return mObjEndPoint->IsActiveSelf() ? mObjEndPoint : mObjPoint; }

    MapPointPtr mMapPointData;
    const MapRelationLine* mEndPointInfo = nullptr;
    const DuplicateRelationTable::Line* mDuplicatePointInfo = nullptr;

    Ref<Button> mButton;
    Ref<Image> mImgMapPoint, mImgLv3Icon, mImgEventPortal, mImgEliteMonsterBg, mImgBossBg, mImgDuplicateBg,
        mImgNormalBg, mImgChallenged, mImgEndPoint, mImgLv3StartPoint, mImgLv3EndPoint;
    Ref<Text> mTxtMapIndex, mTxtEndPointLv;
    Ref<Node> mObjFocus, mObjPoint, mObjEndPoint, mObjPointRoot;
    /// All that turns grey.
    std::vector<Ref<Graphic>> mColorSet;
    Effects mEffects, mEndPointEffects;
    TimeDelay mTDClickEffect;
};

}  // namespace dusk

/*
 * Shows a chapter point's parts according to its kind and handles taps on it. A tap on another
 * point plays its sound and effect and asks the scene to focus that point; the click event is
 * raised from the callback of that focus, not directly.
 */
#include "map/view/chapters/MapPoint.h"

#include "framework/audio/SoundManager.h"
#include "map/model/MapController.h"
#include "map/view/PointLook.h"
#include "player/state/GamePlayer.h"

namespace dusk {

void MapPoint::ShowPointIconByType(MapPointType kind) {
    switch (kind) {
        case MapPointType::Normal:
        case MapPointType::LittleMonster:
        case MapPointType::EliteMonster:
            mSptNormalBg->SetActive(true);
            mSptEliteMonsterBg->SetActive(kind == MapPointType::EliteMonster);
            // A camp icon is set at height 0 and the others at -0.07.
            mSptMapPoint->GetNode()->SetLocalPosition(
                {-0.41f, PointLook::IsCampIcon(mMapPointData->GetIconName()) ? 0 : -0.07f});
            ShowNumber();
            ShowIcon();
            break;
        case MapPointType::Duplicate:
            mSptDuplicateBg->SetActive(true);
            ShowNumber();
            break;
        case MapPointType::Branch: ShowBranch(); break;
        case MapPointType::InnerDuplicate: ShowIcon(); break;
        case MapPointType::Boss: mSptBossBg->SetActive(true); break;
        case MapPointType::JumpPoint: ShowPortal(); break;
    }
}

void MapPoint::ShowWaitEffect(bool isShow) {
    mObjWaitEffect->SetActive(isShow);
    if (isShow && mMapPointData->GetIconName() == "event_baoxiang") {
        GamePlayer::Instance().CheckGuide(GuideTopic::FirstBoxEvent);
    }
}

void MapPoint::ShowSwordHideEffect(Delegate<> onShowFinishedCallBack) {
    // Drops a delay that is still pending, so a second call within the second replaces the first
    // callback instead of running both.
    mTDSwordHideEffect.Destroy();
    mTDSwordHideEffect = TimeDelay::Delay(this, 1, std::move(onShowFinishedCallBack));
}

void MapPoint::OnPointerClick(const PointerEvent&) {
    MapController& map = MapController::Instance();
    const int pointID = mMapPointData->PointID;
    // The player already stands here, so the tap is ignored before any sound plays.
    if (pointID == map.GetCurPointID()) return;

    SoundManager::Instance().PlayMapPointClickSound();
    SetBoxCollider2D(true);
    // The first point takes no focus from another and plays no click effect.
    if (pointID != kFirstPointID) {
        UnFocusCurrentPoint();
        PointClickEffect();
    }
    map.mapSceneMgr->ShowMapPointFocus(pointID, {this, [this] { PointClickEvent(); }});
}

}  // namespace dusk

/*
 * Gives a point of the last chapter its icon, its focus look and its answer to a tap. A tap
 * normally takes the focus off the current point, has the scene draw the link to this one, and
 * raises the click event when that tween finishes. Focus changes come either as scale tweens or at
 * once through `SetStatus`.
 */
#include "map/view/chapters/JudgmentMapPoint.h"

#include "framework/audio/SoundManager.h"
#include "map/model/MapController.h"
#include "map/view/chapters/TheLastJudgmentSceneMgr.h"

namespace dusk {

void JudgmentMapPoint::Bind(Binder& bind) {
    MapPointView::Bind(bind);
    bind(mObjFocus, "ObjFocus");
    bind(mObjSwordShowEffect, "ObjSwordShowEffect");
    bind(mObjSwordHideEffect, "ObjSwordShowHide");
    bind(mSptLastJudgmentStartPoint, "ObjLastJudgmentStartPoint");
    bind(mSptFreeInquiryPoint, "ObjFreeInquiryPoint");
    mKindParts.insert(mKindParts.end(),
                      {mObjFocus, mSptLastJudgmentStartPoint->GetNode(), mSptFreeInquiryPoint->GetNode()});
    mSolidParts = mSptLastJudgmentStartPoint->GetNode()->GetComponentsInChildren<SpriteRenderer>();
    mSolidParts.push_back(mSptFreeInquiryPoint);
}

void JudgmentMapPoint::ShowPointIconByType(MapPointType kind) {
    switch (kind) {
        case MapPointType::Normal: mSptLastJudgmentStartPoint->SetActive(true); break;
        case MapPointType::Branch: ShowBranch(); break;
        case MapPointType::Duplicate: mSptFreeInquiryPoint->SetActive(true); break;
        case MapPointType::InnerDuplicate: ShowIcon(); break;
        case MapPointType::Boss: mSptBossBg->SetActive(true); break;
        case MapPointType::JumpPoint: ShowPortal(); break;
        // Monster points show no icon of their own here.
        case MapPointType::EliteMonster:
        case MapPointType::LittleMonster: break;
    }
}

void JudgmentMapPoint::ShowFocus(bool isShow, Delegate<> onShowFinished) {
    if (!isShow) return ShowUnFocus();
    mObjFocus->SetActive(true);
    // Grows to scale 1, whereas `ShowUnFocus` shrinks to 0.9, so a focused point stands out from
    // one that has lost its focus.
    mRoot->ScaleTo(1, 0.2f).SetEase(Ease::OutBack).OnComplete(std::move(onShowFinished));
}

void JudgmentMapPoint::ShowUnFocus(Delegate<> onShowFinished) {
    mRoot->ScaleTo(0.9f, 0.3f).SetEase(Ease::OutBack).OnComplete(std::move(onShowFinished));
}

void JudgmentMapPoint::SetStatus(float scale, bool hasFocus) {
    // A scale tween still running would go on to overwrite the scale set below.
    KillTweens(mRoot);
    mRoot->SetScale(scale);
    mObjFocus->SetActive(hasFocus);
}

void JudgmentMapPoint::OnPointerClick(const PointerEvent&) {
    if (GetNode()->GetComponentInParent<TheLastJudgmentSceneMgr>()->IsPlayerAway()) return;
    SoundManager::Instance().PlayMapPointClickSound();
    SetBoxCollider2D(true);

    MapController& map = MapController::Instance();
    const MapPointPtr current = map.GetCurPointData();
    // The first point, or any point while there is no current one, has no link to draw from, so
    // the click event is raised at once.
    if (mMapPointData->PointID == kFirstPointID || !current) return PointClickEvent();

    UnFocusCurrentPoint();
    // The click effect and event wait until the link has reached this point.
    const auto arrive = [this] {
        PointClickEffect();
        PointClickEvent();
    };
    map.mapSceneMgr->LinkHighlightTween(*current, mMapPointData->PointID, {this, arrive});
}

}  // namespace dusk
